/*
 * Checks how audio sources, the audio system and its backend work together inside a world whose
 * simulated clock advances 1/64 s per frame. HeadlessWorld uses the headless backend and watches
 * when plays start and end. RecordedWorld swaps in a recording backend and reads the voice
 * settings and listener position that reach it after each frame. Both fixtures add their
 * AudioSystem before any source is created.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/audio/RecordingAudioBackend.h"

namespace {

using namespace engine;

// 1000 frames at 2 kHz: exactly 0.5 s.
std::shared_ptr<const AudioClip> HalfSecondClip() {
    return std::make_shared<const AudioClip>("half", 2000, 1, std::vector<std::int16_t>(1000, 0));
}

// Frames of 1/64 s: a power of two, so real time sums exactly.
constexpr double kFrame = 1.0 / 64.0;

class HeadlessWorld : public testing::Test {
protected:
    HeadlessWorld() : world(std::make_unique<SimulatedClock>(kFrame)) {
        world.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioBackend>());
    }

    // The object is active, so AddComponent runs the creation callbacks at once, before the fields
    // below are set. Tests therefore call Play themselves and choose their own starting moment.
    AudioSource& QuietSource(const char* name = "voice") {
        auto* source = world.CreateObject(name).AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = HalfSecondClip();
        return *source;
    }

    World world;
};

TEST_F(HeadlessWorld, PlayEndsAfterLengthOverPitchOfRealTimeWhateverTheTimeScale) {
    for (const float timeScale : {1.0f, 0.0f, 0.25f}) {
        AudioSource& source = QuietSource();
        Time::SetTimeScale(timeScale);
        source.pitch = 2.0f;
        const double start = Time::RealTimePrecise();
        source.Play();

        // Half a second at pitch 2 lasts 0.25 s, which is 16 whole frames, so the end can be
        // compared exactly. At time scale 0 this passes only if the play runs on real time.
        ASSERT_TRUE(world.RunUntil([&] { return !source.IsPlaying(); }, 1000));
        EXPECT_DOUBLE_EQ(Time::RealTimePrecise() - start, 0.25) << "time scale " << timeScale;
    }
}

TEST_F(HeadlessWorld, TimeSinceStartCountsRealSecondsOfTheRunningPlay) {
    AudioSource& source = QuietSource();
    Time::SetTimeScale(0.0f);
    source.Play();
    world.RunFrames(8);
    // 8 frames of 1/64 s make 0.125 s, although the time scale is 0.
    EXPECT_FLOAT_EQ(source.TimeSinceStart(), 0.125f);

    source.Play();  // restarts from the beginning
    EXPECT_FLOAT_EQ(source.TimeSinceStart(), 0.0f);
    // 31 frames reach 0.484 s, just short of the clip's 0.5 s; the 32nd lands on 0.5 exactly and
    // ends the play.
    world.RunFrames(31);
    EXPECT_TRUE(source.IsPlaying());
    world.RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.TimeSinceStart(), 0.0f);
}

TEST_F(HeadlessWorld, TemplateCopyPlaysOnCreationOnceAndStopsWhenDisabled) {
    world.RegisterTemplate("Jingle", [](SceneObject& root) {
        auto* source = root.AddComponent<AudioSource>();
        // The builder sets these fields before the copy's creation callbacks run, so playing on
        // creation finds a clip. playOnAwake is left at its default here.
        source->clip = HalfSecondClip();
        source->loop = true;
    });
    SceneObject& object = *world.Instantiate("Jingle");
    auto* source = object.GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());

    object.SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    object.SetActive(true);
    // Playing on awake belongs to creation, which happens once. Switching the object back on does
    // not start the clip again.
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(HeadlessWorld, DestroyedSourceEndsItsPlay) {
    AudioSource& source = QuietSource();
    // A looping play cannot run out by itself, so its end must come from the destruction.
    source.loop = true;
    source.Play();
    // The id is taken while the source still exists; after the frame only the backend can be asked
    // about it.
    const PlayId play = source.CurrentPlay();
    world.Destroy(source.GetObject());
    // Destroy takes effect at the end of a frame, hence one frame before the check.
    world.RunFrames(1);

    EXPECT_FALSE(world.GetSystem<AudioSystem>()->Backend().IsPlaying(play));
}

TEST_F(HeadlessWorld, RefusedPlaysSayWhy) {
    LogCapture log;
    AudioSource& clipless = QuietSource("clipless");
    clipless.clip = nullptr;
    clipless.Play();
    AudioSource& hidden = QuietSource("hidden");
    hidden.GetObject().SetActive(false);
    hidden.Play();

    EXPECT_FALSE(clipless.IsPlaying());
    EXPECT_FALSE(hidden.IsPlaying());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Audio source on 'clipless' has no clip to play"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Audio source on 'hidden' is not active; it cannot play"));
}

TEST_F(HeadlessWorld, PoolTemplateWithoutClipWaitsSilently) {
    LogCapture log;
    auto* source = world.CreateObject("AudioObject").AddComponent<AudioSource>();
    // A source created without a clip stays quiet, unlike an explicit Play without one, which logs
    // a warning.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AudioSystem, WorldWithoutOneGetsAHeadlessSystem) {
    World world(std::make_unique<SimulatedClock>(kFrame));
    // No AddSystem call was made for this world; using a source is enough to give it an audio
    // system with a headless backend.
    auto* source = world.CreateObject("voice").AddComponent<AudioSource>();
    source->clip = HalfSecondClip();
    source->Play();

    ASSERT_NE(world.GetSystem<AudioSystem>(), nullptr);
    EXPECT_NE(dynamic_cast<HeadlessAudioBackend*>(&world.GetSystem<AudioSystem>()->Backend()), nullptr);
    world.RunFrames(31);
    EXPECT_TRUE(source->IsPlaying());
    world.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

class RecordedWorld : public testing::Test {
protected:
    RecordedWorld() : world(std::make_unique<SimulatedClock>(kFrame)) {
        auto recording = std::make_unique<RecordingAudioBackend>();
        // The raw pointer must be read before the move below empties the unique_ptr.
        backend = recording.get();
        world.AddSystem<AudioSystem>(std::move(recording));
    }

    AudioSource& PlayingSource(SceneObject& object) {
        auto* source = object.AddComponent<AudioSource>();
        source->clip = HalfSecondClip();
        source->Play();
        return *source;
    }

    World world;
    // Not owned: the backend belongs to the audio system in `world` and is valid only as long as
    // that system keeps it.
    RecordingAudioBackend* backend;
};

TEST_F(RecordedWorld, BackendHearsTheRealTimeEveryFrame) {
    world.RunFrames(3);
    EXPECT_DOUBLE_EQ(backend->lastUpdate, 3 * kFrame);
}

TEST_F(RecordedWorld, PlayingSourceFollowsItsObjectAndFieldsEachFrame) {
    SceneObject& parent = world.CreateObject("enemy");
    SceneObject& child = parent.CreateChild("mouth");
    child.GetTransform().SetLocalPosition({1.0f, 0.0f, -5.0f});
    AudioSource& source = PlayingSource(child);
    source.spatialBlend = 1.0f;
    source.dopplerLevel = 0.5f;
    // This frame settles the source's last position, against which the next frame measures its
    // velocity.
    world.RunFrames(1);

    parent.GetTransform().SetPosition({2.0f, 3.0f, 0.0f});
    source.volume = 0.5f;
    source.pitch = 1.5f;
    source.maxDistance = 20.0f;
    world.RunFrames(1);

    const VoiceSettings& sent = backend->playing.at(source.CurrentPlay());
    // The child sits at (1, 0, -5) under a parent moved to (2, 3, 0), so its world position is (3,
    // 3, -5).
    EXPECT_FLOAT_EQ(sent.position.x, 3.0f);
    EXPECT_FLOAT_EQ(sent.position.y, 3.0f);
    EXPECT_FLOAT_EQ(sent.position.z, -5.0f);
    // Velocity is the distance moved divided by the frame time: 2 units in 1/64 s give 128, and 3
    // units give 192.
    EXPECT_FLOAT_EQ(sent.velocity.x, 2.0f * 64.0f);
    EXPECT_FLOAT_EQ(sent.velocity.y, 3.0f * 64.0f);
    EXPECT_FLOAT_EQ(sent.volume, 0.5f);
    EXPECT_FLOAT_EQ(sent.pitch, 1.5f);
    EXPECT_FLOAT_EQ(sent.maxDistance, 20.0f);
    EXPECT_FLOAT_EQ(sent.spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(sent.dopplerLevel, 0.5f);
}

// Sources leave the followed list out of order (pooled voices come back in any order); the ones
// left keep being followed, each with its own last position.
TEST_F(RecordedWorld, SourcesLeavingInAnyOrderLeaveTheOthersFollowed) {
    std::vector<SceneObject*> voices;
    for (int i = 0; i < 4; ++i) {
        voices.push_back(&world.CreateObject("voice " + std::to_string(i)));
        PlayingSource(*voices.back());
    }
    world.RunFrames(1);
    // Voices leave from the front and the middle of the list, then voice 0 joins again behind the
    // others. It needs its own Play call because activation does not restart it.
    voices[0]->SetActive(false);
    voices[2]->SetActive(false);
    voices[0]->SetActive(true);
    voices[0]->GetComponent<AudioSource>()->Play();
    for (int i = 0; i < 4; ++i) {
        // Each voice moves a different distance from the origin, so a last position mixed up with
        // another voice's shows as a wrong velocity. Voice 3, for example, moves 4 units and must
        // report 256.
        voices[i]->GetTransform().SetPosition({static_cast<float>(i + 1), 0.0f, 0.0f});
    }
    world.RunFrames(1);

    for (int i : {0, 1, 3}) {
        const VoiceSettings& sent = backend->playing.at(voices[i]->GetComponent<AudioSource>()->CurrentPlay());
        EXPECT_FLOAT_EQ(sent.position.x, static_cast<float>(i + 1)) << "voice " << i;
        EXPECT_FLOAT_EQ(sent.velocity.x, static_cast<float>(i + 1) * 64.0f) << "voice " << i;
    }
    // Id 0 stands for no play: voice 2 was switched off and never restarted.
    EXPECT_EQ(voices[2]->GetComponent<AudioSource>()->CurrentPlay(), PlayId{0});
}

TEST_F(RecordedWorld, TheFirstEnabledListenerIsHeard) {
    world.RunFrames(1);
    // The recording backend starts with its listener at -1, so 0 shows that the system sends the
    // origin when the world has no listener.
    EXPECT_FLOAT_EQ(backend->listener.x, 0.0f);

    SceneObject& first = world.CreateObject("camera");
    first.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    first.AddComponent<AudioListener>();
    SceneObject& second = world.CreateObject("spare camera");
    second.GetTransform().SetPosition({7.0f, 0.0f, -10.0f});
    second.AddComponent<AudioListener>();
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(backend->listener.x, 0.0f);
    EXPECT_FLOAT_EQ(backend->listener.z, -10.0f);

    // Switching off the first camera's object hands hearing to the second listener, at x = 7, on
    // the next frame.
    first.SetActive(false);
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(backend->listener.x, 7.0f);
}

}  // namespace
