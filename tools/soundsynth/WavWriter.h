#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace soundsynth {

/// Writes mono 16-bit PCM as a RIFF WAVE file.
class WavWriter {
public:
    /// The file's bytes for `samples` at `sampleRate` Hz.
    static std::vector<std::uint8_t> Encode(std::span<const std::int16_t> samples, int sampleRate);
    /// Writes the file; throws `std::runtime_error` naming the path when it cannot.
    static void Write(const std::filesystem::path& path, std::span<const std::int16_t> samples, int sampleRate);
};

}  // namespace soundsynth
