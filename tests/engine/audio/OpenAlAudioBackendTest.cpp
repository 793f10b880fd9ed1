/*
 * Runs the OpenAL backend on the library's real mixer with silent output, then checks which
 * backend the factory picks. The backend tests start plays, read the ids and stop them to see
 * voices end or become free. The factory tests pair the returned type with the log: a device that
 * cannot be opened gives a headless backend and one warning, a working one gives no line.
 */
#include "engine/audio/OpenAlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioBackendFactory;
using engine::AudioClip;
using engine::HeadlessAudioBackend;
using engine::LogCapture;
using engine::LogLevel;
using engine::OpenAlAudioBackend;
using engine::PlayId;
using engine::VoiceSettings;

// OpenAL Soft's silent output device: the real mixer runs, whatever sound hardware the machine
// has or lacks. It must be chosen before the library first initialises, hence a global set-up.
class SilentOpenAlOutput : public testing::Environment {
public:
    // The last argument makes setenv replace a value already present in the environment.
    void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 1); }
};

// The initialiser registers the set-up before main runs, and GoogleTest takes ownership of the
// object, so it must not be deleted here.
testing::Environment* const silentOutput = testing::AddGlobalTestEnvironment(new SilentOpenAlOutput);

std::shared_ptr<const AudioClip> TwoSecondClip(int channels) {
    // 16000 frames at 8 kHz are 2 s. Stereo needs two samples per frame, hence the multiplication.
    // The length keeps a clip from running out while a test is still checking it.
    return std::make_shared<const AudioClip>("long", 8000, channels,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(16000 * channels), 0));
}

TEST(OpenAlAudioBackend, PlaysAndStopsMonoAndStereoClips) {
    OpenAlAudioBackend backend;
    VoiceSettings placed;
    placed.spatialBlend = 1.0f;
    placed.position = {3.0f, 4.0f, -5.0f};
    backend.SetListener({0.0f, 0.0f, -10.0f});

    const PlayId mono = backend.Play(TwoSecondClip(1), placed);
    const PlayId stereo = backend.Play(TwoSecondClip(2), {});
    ASSERT_NE(mono, 0u);
    ASSERT_NE(stereo, 0u);
    backend.Update(0.0);
    EXPECT_TRUE(backend.IsPlaying(mono));
    EXPECT_TRUE(backend.IsPlaying(stereo));

    backend.Stop(mono);
    EXPECT_FALSE(backend.IsPlaying(mono));
    EXPECT_TRUE(backend.IsPlaying(stereo));
}

TEST(OpenAlAudioBackend, BusyPoolRefusesAPlayUntilASourceIsFree) {
    OpenAlAudioBackend backend("", 2);
    const auto clip = TwoSecondClip(1);
    const PlayId first = backend.Play(clip, {});
    ASSERT_NE(backend.Play(clip, {}), 0u);

    // Both voices of the pool of two are busy, so the third play gets id 0. Stopping the first
    // frees a voice for the next call.
    EXPECT_EQ(backend.Play(clip, {}), 0u);
    backend.Stop(first);
    EXPECT_NE(backend.Play(clip, {}), 0u);
}

TEST(OpenAlAudioBackend, UnopenableDeviceSaysWhich) {
    try {
        OpenAlAudioBackend backend("slashfall-no-such-device");
        // Reached only if the constructor did not throw.
        FAIL() << "opened a device that does not exist";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "could not open the audio device \"slashfall-no-such-device\"");
    }
}

TEST(AudioBackendFactory, FallsBackToHeadlessWithOneWarning) {
    LogCapture log;
    const auto backend = AudioBackendFactory::Create("slashfall-no-such-device");

    EXPECT_NE(dynamic_cast<HeadlessAudioBackend*>(backend.get()), nullptr);
    // An exact count of one also rules out a second line about the same failure.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Sound is off: could not open the audio device \"slashfall-no-such-device\""));
}

TEST(AudioBackendFactory, UsesOpenAlWhenTheDeviceOpensWithoutALine) {
    LogCapture log;
    const auto backend = AudioBackendFactory::Create();

    EXPECT_NE(dynamic_cast<OpenAlAudioBackend*>(backend.get()), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
