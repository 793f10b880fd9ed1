/*
 * Turns the bytes of a 16-bit PCM WAV file into a clip and throws `std::runtime_error` with a
 * reason for input it refuses. `Decode` checks the 12-byte file header, lets `FindChunks` locate
 * the format and sample chunks in one walk, and checks the format fields before converting
 * samples. The small read helpers do no bounds checks, so their callers must first make sure the
 * bytes exist.
 */
#include "engine/audio/WavDecoder.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Four bytes of id followed by four bytes of body size.
constexpr std::size_t kChunkHeaderSize = 8;
// The last field `Decode` reads starts at offset 14 and takes two bytes, so it needs 16.
constexpr std::size_t kFmtMinimumSize = 16;
constexpr std::uint16_t kPcmFormat = 1;
constexpr int kBitsPerSample = 16;

// Reads the low byte first: 0x44 0xAC gives 0xAC44, which is 44100.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Widened to unsigned before shifting, as a top byte of 0x80 or more moved up by 24 would not
    // fit a signed int.
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// `tag` needs at least four characters, hence the trailing space in "fmt ".
bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

// Chunk ids of a damaged file can be any bytes; keep the error line printable.
std::string PrintableTag(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = static_cast<char>(bytes[at + i]);
        // Where `char` is signed, bytes from 0x80 up are negative and fail the first test; where
        // it is unsigned, they fail the second.
        tag += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return tag;
}

// An empty optional means the chunk was not found, as distinct from one found with no content. The
// spans point into the input and must not outlive it.
struct Chunks {
    std::optional<std::span<const std::uint8_t>> fmt;
    std::optional<std::span<const std::uint8_t>> data;
};

Chunks FindChunks(std::span<const std::uint8_t> bytes) {
    Chunks chunks;
    // Skips the file header. The input must hold at least these 12 bytes, or the unsigned
    // subtraction in the loop condition would wrap.
    std::size_t at = 12;
    while (bytes.size() - at >= kChunkHeaderSize) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + kChunkHeaderSize;
        // Compares with what is left instead of adding `size` to `body`, a sum that could wrap
        // where `std::size_t` has 32 bits.
        if (size > bytes.size() - body) {
            throw std::runtime_error("chunk '" + PrintableTag(bytes, at) + "' runs past the end of the file");
        }
        const auto content = bytes.subspan(body, size);
        // The first chunk of each kind wins; later duplicates and unknown chunks are stepped over.
        if (HasTag(bytes, at, "fmt ") && !chunks.fmt) {
            chunks.fmt = content;
        } else if (HasTag(bytes, at, "data") && !chunks.data) {
            chunks.data = content;
        }
        // Chunks are padded to an even size; a missing final pad byte is tolerated.
        at = body + size + (size & 1u);
        // A 5-byte body starting at 20 in a 25-byte file puts `at` at 26. Without this exit, 25 -
        // 26 would wrap to a huge value and the loop would read past the end.
        if (at >= bytes.size()) {
            break;
        }
    }
    return chunks;
}

}  // namespace

AudioClip WavDecoder::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    // The size test comes first because the tag tests read up to byte 11.
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        throw std::runtime_error("not a RIFF WAVE file");
    }
    const Chunks chunks = FindChunks(bytes);
    if (!chunks.fmt) {
        throw std::runtime_error("no 'fmt ' chunk");
    }
    if (!chunks.data) {
        throw std::runtime_error("no 'data' chunk");
    }
    const auto fmt = *chunks.fmt;
    if (fmt.size() < kFmtMinimumSize) {
        throw std::runtime_error("'fmt ' chunk is too short");
    }
    const std::uint16_t format = ReadU16(fmt, 0);
    const int channels = ReadU16(fmt, 2);
    const std::uint32_t sampleRate = ReadU32(fmt, 4);
    const int blockAlign = ReadU16(fmt, 12);
    const int bits = ReadU16(fmt, 14);
    if (format != kPcmFormat) {
        throw std::runtime_error("unsupported encoding " + std::to_string(format) + " (only PCM is read)");
    }
    if (bits != kBitsPerSample) {
        throw std::runtime_error("unsupported sample size of " + std::to_string(bits) + " bits (only 16-bit is read)");
    }
    if (channels != 1 && channels != 2) {
        throw std::runtime_error("unsupported channel count " + std::to_string(channels) + " (only mono or stereo)");
    }
    // The upper bound also guarantees that the later cast to `int` keeps the value.
    if (sampleRate == 0 || sampleRate > 1'000'000) {
        throw std::runtime_error("implausible sample rate " + std::to_string(sampleRate));
    }
    // Must be 2 for mono and 4 for stereo. This also rules out 0, by which the modulo on the data
    // size would divide.
    if (blockAlign != channels * 2) {
        throw std::runtime_error("block align " + std::to_string(blockAlign) + " does not fit " +
                                 std::to_string(channels) + " channel(s) of 16 bits");
    }
    const auto data = *chunks.data;
    if (data.size() % static_cast<std::size_t>(blockAlign) != 0) {
        throw std::runtime_error("'data' chunk is not a whole number of frames");
    }
    if (data.empty()) {
        throw std::runtime_error("no samples");
    }
    // Two bytes make one sample: 8 bytes of stereo data are 4 samples, or 2 frames.
    std::vector<std::int16_t> samples(data.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Assembling each value from bytes works on hosts of either byte order; the cast then
        // restores the sign, so 0xFFFF becomes -1.
        samples[i] = static_cast<std::int16_t>(ReadU16(data, i * 2));
    }
    return AudioClip(std::move(name), static_cast<int>(sampleRate), channels, std::move(samples));
}

}  // namespace engine
