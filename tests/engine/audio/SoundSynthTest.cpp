/*
 * Runs the sound synthesiser into temporary folders and reads its files back through the WAV
 * decoder. One table of clip names and lengths drives the checks on content, on repeatable output
 * and on the clips found in the asset folder.
 */
#include "tools/soundsynth/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"
#include "tests/engine/audio/TempFolder.h"

namespace {

using engine::AudioClip;
using engine::WavDecoder;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    // The stream-buffer iterators copy raw bytes without skipping whitespace. A file that cannot
    // be opened gives an empty vector.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Keys are file names without the extension. A clip added to or removed from the synthesiser must
// change here too, because both names and count are compared.
const std::map<std::string, float> kExpectedSeconds = {
    {"hit", 0.22f},  {"sheath", 0.7f}, {"attack", 0.32f}, {"critical", 1.0f}, {"wave", 0.8f},
    {"electric", 0.45f}, {"clock", 0.12f}, {"wood", 0.25f}, {"gold", 0.6f}, {"clear", 1.3f},
};

float Peak(const AudioClip& clip) {
    int loudest = 0;
    for (const std::int16_t sample : clip.Samples()) {
        // As an int, -32768 has the absolute value 32768, which a 16-bit sample could not hold.
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return static_cast<float>(loudest) / 32767.0f;
}

TEST(SoundSynth, WritesEveryClipAsValidMonoWavOfItsLength) {
    TempFolder folder;
    soundsynth::SoundSynth::WriteAll(folder.Path() / "sounds");

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "sounds")) {
        ++files;
        const std::string name = entry.path().stem().string();
        // An assertion, so that an unknown name stops the test before the table lookup below
        // throws.
        ASSERT_EQ(kExpectedSeconds.count(name), 1u) << "unexpected clip " << name;
        const AudioClip clip = WavDecoder::Decode(name, ReadFile(entry.path()));
        EXPECT_EQ(clip.Channels(), 1) << name;
        EXPECT_EQ(clip.SampleRate(), 44100) << name;
        // The tolerance is one sample, since a clip holds a whole number of frames.
        EXPECT_NEAR(clip.Length(), kExpectedSeconds.at(name), 1.0f / 44100.0f) << name;
        EXPECT_GE(clip.Length(), 0.1f) << name;
        EXPECT_LE(clip.Length(), 1.5f) << name;
        // Normalised just under full scale, and ending on silence so it does not click.
        EXPECT_NEAR(Peak(clip), 0.89f, 0.001f) << name;
        EXPECT_EQ(clip.Samples().back(), 0) << name;
    }
    // File names are unique and each was found in the table, so an equal count means that no clip
    // is missing.
    EXPECT_EQ(files, static_cast<int>(kExpectedSeconds.size()));
}

TEST(SoundSynth, WritesTheSameBytesEveryTime) {
    TempFolder first;
    TempFolder second;
    soundsynth::SoundSynth::WriteAll(first.Path());
    soundsynth::SoundSynth::WriteAll(second.Path());

    for (const auto& [name, seconds] : kExpectedSeconds) {
        EXPECT_EQ(ReadFile(first.Path() / (name + ".wav")), ReadFile(second.Path() / (name + ".wav"))) << name;
    }
}

TEST(SoundSynth, TheBuildLaidTheClipsInTheAssets) {
    const char* assets = std::getenv("SLASHFALL_ASSETS");
    // The variable must be set by whatever runs the test; building a path from a null pointer
    // would be undefined.
    ASSERT_NE(assets, nullptr);
    for (const auto& [name, seconds] : kExpectedSeconds) {
        const auto bytes = ReadFile(std::filesystem::path(assets) / "sounds" / (name + ".wav"));
        // A missing clip reads as empty bytes, which the decoder refuses, so this checks presence
        // as well as format.
        EXPECT_NO_THROW(WavDecoder::Decode(name, bytes)) << name;
    }
}

TEST(SoundSynth, FolderThatCannotBeMadeIsAnError) {
    TempFolder folder;
    // The temporary stream closes at the end of this statement, so a plain file already occupies
    // the name when WriteAll wants a folder there.
    std::ofstream(folder.Path() / "taken") << "a file, not a folder";
    EXPECT_ANY_THROW(soundsynth::SoundSynth::WriteAll(folder.Path() / "taken"));
}

}  // namespace
