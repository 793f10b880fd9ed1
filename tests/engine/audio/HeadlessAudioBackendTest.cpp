/*
 * Checks when plays end on the headless backend, with the clock driven by hand. Update tells the
 * backend the current real time, Play starts a voice at that time, Apply changes its settings, and
 * IsPlaying is read after further updates. The helpers either step the clock frame by frame until
 * the play ends or jump to just before and exactly onto the expected end.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::AudioClip;
using engine::HeadlessAudioBackend;
using engine::PlayId;
using engine::VoiceSettings;

// 1000 frames at 2 kHz: exactly 0.5 s.
std::shared_ptr<const AudioClip> HalfSecondClip() {
    return std::make_shared<const AudioClip>("half", 2000, 1, std::vector<std::int16_t>(1000, 0));
}

VoiceSettings AtPitch(float pitch, bool loop = false) {
    VoiceSettings settings;
    settings.pitch = pitch;
    settings.loop = loop;
    return settings;
}

// Advances the real clock frame by frame, as a headless run does, and answers when the play ended.
// The frame is a power of two so the sums are exact.
double RealTimeWhenEnded(HeadlessAudioBackend& backend, PlayId play, double start, double frame = 1.0 / 64.0) {
    for (int i = 1; i <= 10000; ++i) {
        // Each time is computed from the start instead of being added up. 10000 frames of 1/64 s
        // give a play 156.25 s to end.
        const double now = start + i * frame;
        backend.Update(now);
        if (!backend.IsPlaying(play)) {
            return now - start;
        }
    }
    // A play that never ends yields a negative time, which matches no expected length.
    return -1.0;
}

// The play still runs a tenth of a millisecond before `endTime` and has ended at it.
void ExpectEndsAt(HeadlessAudioBackend& backend, PlayId play, double endTime) {
    backend.Update(endTime - 1e-4);
    EXPECT_TRUE(backend.IsPlaying(play)) << "ended before " << endTime;
    backend.Update(endTime);
    EXPECT_FALSE(backend.IsPlaying(play)) << "still playing at " << endTime;
}

TEST(HeadlessAudioBackend, PlayLastsClipLengthOverPitchOfRealTime) {
    struct Case {
        float pitch;
        double expected;
    };
    for (const Case c : {Case{1.0f, 0.5}, Case{2.0f, 0.25}, Case{0.5f, 1.0}}) {
        HeadlessAudioBackend backend;
        // The clock already stands at 3 s, so the test fails if a play is counted from zero
        // instead of from the last update.
        backend.Update(3.0);
        const PlayId play = backend.Play(HalfSecondClip(), AtPitch(c.pitch));
        ASSERT_TRUE(backend.IsPlaying(play));
        EXPECT_NEAR(RealTimeWhenEnded(backend, play, 3.0), c.expected, 1e-9) << "pitch " << c.pitch;
    }
}

TEST(HeadlessAudioBackend, EndsAtTheExactInstantNotAFrameLate) {
    HeadlessAudioBackend backend;
    const PlayId play = backend.Play(HalfSecondClip(), AtPitch(2.0f));

    // The clock jumps straight to 0.2499 s and then 0.25 s, with no regular frames between, so the
    // end cannot depend on frame steps.
    ExpectEndsAt(backend, play, 0.25);
}

TEST(HeadlessAudioBackend, PitchChangedMidPlayCountsFromTheChange) {
    HeadlessAudioBackend backend;
    const PlayId play = backend.Play(HalfSecondClip(), AtPitch(1.0f));
    backend.Update(0.2);  // 0.2 s of the clip played, 0.3 s left
    // The 0.3 s left take 0.1 s at pitch 3, so the end falls at 0.2 + 0.1 = 0.3 s. Applying the
    // new pitch to the whole clip would put it at about 0.167 s, already past.
    backend.Apply(play, AtPitch(3.0f));

    ExpectEndsAt(backend, play, 0.3);
}

TEST(HeadlessAudioBackend, LoopedAndStillPlaysLastUntilStopped) {
    HeadlessAudioBackend backend;
    const PlayId looped = backend.Play(HalfSecondClip(), AtPitch(1.0f, true));
    // At pitch 0 the clip never advances, so length over pitch gives no end time.
    const PlayId still = backend.Play(HalfSecondClip(), AtPitch(0.0f));
    backend.Update(100.0);
    EXPECT_TRUE(backend.IsPlaying(looped));
    EXPECT_TRUE(backend.IsPlaying(still));

    backend.Stop(looped);
    EXPECT_FALSE(backend.IsPlaying(looped));
    EXPECT_TRUE(backend.IsPlaying(still));
}

TEST(HeadlessAudioBackend, LoopTurnedOffFinishesTheCurrentPass) {
    HeadlessAudioBackend backend;
    const PlayId play = backend.Play(HalfSecondClip(), AtPitch(1.0f, true));
    backend.Update(1.2);  // 0.2 s into the third pass
    backend.Apply(play, AtPitch(1.0f, false));

    // Two passes fill 1.0 s and the third ends at 1.5 s; clearing the loop neither cuts that pass
    // short nor adds another.
    ExpectEndsAt(backend, play, 1.5);
}

TEST(HeadlessAudioBackend, NoClipNoPlayAndIdsAreNeverReused) {
    HeadlessAudioBackend backend;
    EXPECT_EQ(backend.Play(nullptr, {}), 0u);

    const PlayId first = backend.Play(HalfSecondClip(), {});
    backend.Stop(first);
    const PlayId second = backend.Play(HalfSecondClip(), {});
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    // An id kept from a stopped play must not come to mean the newer one.
    EXPECT_FALSE(backend.IsPlaying(first));
    EXPECT_TRUE(backend.IsPlaying(second));
}

TEST(HeadlessAudioBackend, EndedPlayIgnoresLaterChanges) {
    HeadlessAudioBackend backend;
    const PlayId play = backend.Play(HalfSecondClip(), AtPitch(1.0f));
    backend.Update(0.6);
    // The 0.5 s clip is over at 0.6 s, and turning the loop on must not revive it.
    backend.Apply(play, AtPitch(1.0f, true));
    EXPECT_FALSE(backend.IsPlaying(play));
}

}  // namespace
