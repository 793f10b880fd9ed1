/*
 * Lays out a 44-byte header and the samples in memory, then writes them to disk in one call. The
 * number helpers emit the low byte first, as RIFF requires, whatever the machine's own byte order.
 */
#include "tools/soundsynth/WavWriter.h"

#include <fstream>
#include <stdexcept>

namespace soundsynth {

namespace {

// `tag` needs at least four characters; the terminator is not written.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// Keeps the low 16 bits: 0x1234 becomes 34 12, and a sample of -2 arrives as 0xFFFE and becomes FE
// FF.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xffffu);
    PutU16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(std::span<const std::int16_t> samples, int sampleRate) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // Counts what follows this field, the 44 header bytes less 8: 100 samples make 200 data bytes
    // and 236 here.
    PutU32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    // Sixteen bytes of format fields follow, the first being 1 for PCM; at 44100 Hz the byte rate
    // is 88200.
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * channels * bytesPerSample);
    PutU16(out, channels * bytesPerSample);
    PutU16(out, bytesPerSample * 8);
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (const std::int16_t sample : samples) {
        PutU16(out, static_cast<std::uint16_t>(sample));
    }
    return out;
}

void WavWriter::Write(const std::filesystem::path& path, std::span<const std::int16_t> samples, int sampleRate) {
    const std::vector<std::uint8_t> bytes = Encode(samples, sampleRate);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the test below catches a failed open, write or flush alike.
    file.close();
    if (!file) {
        throw std::runtime_error("could not write " + path.string());
    }
}

}  // namespace soundsynth
