/*
 * Runs the recipes in turn, scaling each track to the same peak and writing it before the next is
 * made, so an error leaves the earlier clips on disk.
 */
#include "tools/soundsynth/SoundSynth.h"

#include <string>

#include "tools/soundsynth/SoundRecipes.h"
#include "tools/soundsynth/WavWriter.h"

namespace soundsynth {

namespace {

constexpr float kPeak = 0.89f;  // about -1 dBFS, headroom for the resampler

}  // namespace

void SoundSynth::WriteAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const SoundRecipes::Recipe& recipe : SoundRecipes::All()) {
        const Track track = recipe.make();
        WavWriter::Write(folder / (std::string(recipe.name) + ".wav"), track.ToPcm(kPeak), Track::kSampleRate);
    }
}

}  // namespace soundsynth
