#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Reads RIFF WAVE data holding 16-bit PCM, mono or stereo. Every read is bounds-checked.
class WavDecoder {
public:
    /// The clip named `name` decoded from `bytes`. Throws `std::runtime_error` whose message
    /// says what is wrong (not RIFF WAVE, a chunk past the end, no fmt or data, an encoding,
    /// sample size or channel count other than 16-bit PCM mono/stereo, partial frames, no samples).
    static AudioClip Decode(std::string name, std::span<const std::uint8_t> bytes);
};

}  // namespace engine
