/*
 * Runs the clip cache against real files in a temporary folder. Each test writes WAV bytes under
 * "sounds" or leaves the file out, builds a cache on the folder's root, and compares the pointer
 * from Get with the captured error lines.
 */
#include "engine/audio/AudioClipCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "tests/engine/audio/TempFolder.h"
#include "tests/engine/audio/WavFixture.h"

namespace {

using engine::AudioClipCache;
using engine::LogCapture;
using engine::LogLevel;

class AudioClipCacheTest : public testing::Test {
protected:
    // An ofstream creates no directories, so the folder must exist before WriteFile opens anything
    // in it.
    void SetUp() override { std::filesystem::create_directories(Sounds()); }

    std::filesystem::path Sounds() const { return root.Path() / "sounds"; }

    void WriteFile(const std::string& fileName, const wavfixture::Bytes& bytes) const {
        std::ofstream file(Sounds() / fileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    TempFolder root;
};

TEST_F(AudioClipCacheTest, LoadsByNameOnceAndSharesTheClip) {
    WriteFile("hit.wav", wavfixture::MonoSilence(800));
    AudioClipCache cache(root.Path());

    const auto clip = cache.Get("hit");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "hit");
    // 800 frames at 8 kHz last 0.1 s.
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);

    // With the file gone, a second load could only fail, so the equal pointer below must come from
    // memory.
    std::filesystem::remove(Sounds() / "hit.wav");
    EXPECT_EQ(cache.Get("hit"), clip);
}

TEST_F(AudioClipCacheTest, MissingClipIsNoneAndLoggedOnce) {
    LogCapture log;
    AudioClipCache cache(root.Path());

    EXPECT_EQ(cache.Get("absent"), nullptr);
    EXPECT_EQ(cache.Get("absent"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Sound clip not found: " + (Sounds() / "absent.wav").string()));
}

TEST_F(AudioClipCacheTest, UnreadableClipIsNoneAndTheLineSaysWhy) {
    // The fmt chunk also declares 8-bit samples, which the decoder refuses too; the expected text
    // fixes that the missing data chunk is reported first.
    WriteFile("broken.wav", wavfixture::Riff({wavfixture::Fmt(1, 1, 8000, 8)}));
    LogCapture log;
    AudioClipCache cache(root.Path());

    EXPECT_EQ(cache.Get("broken"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Sound clip " + (Sounds() / "broken.wav").string() +
                                             " is unreadable: no 'data' chunk"));
}

TEST_F(AudioClipCacheTest, RefusesNamesThatReachOutsideTheSoundsFolder) {
    // This file does exist one level above "sounds", so a null result comes from the name being
    // refused.
    WriteFile("../outside.wav", wavfixture::MonoSilence(10));
    LogCapture log;
    AudioClipCache cache(root.Path());

    for (const char* name : {"../outside", "sub/hit", "sub\\hit", "..", ""}) {
        EXPECT_EQ(cache.Get(name), nullptr) << name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Sound clip name is not a plain file name: \"../outside\""));
}

}  // namespace
