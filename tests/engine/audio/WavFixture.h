#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds RIFF WAVE bytes chunk by chunk, so a test can make exactly the damage it wants.
namespace wavfixture {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xffffu);
    PutU16(out, value >> 16);
}

/// One chunk: its tag, its body, and the size written in its header (the body size unless given).
inline Bytes Chunk(const std::string& tag, const Bytes& body, long declaredSize = -1) {
    Bytes out(tag.begin(), tag.end());
    PutU32(out, declaredSize < 0 ? static_cast<std::uint32_t>(body.size()) : static_cast<std::uint32_t>(declaredSize));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) {
        out.push_back(0);
    }
    return out;
}

inline Bytes Fmt(int format, int channels, int sampleRate, int bits, int blockAlign = -1) {
    const int align = blockAlign < 0 ? channels * bits / 8 : blockAlign;
    Bytes body;
    PutU16(body, static_cast<std::uint32_t>(format));
    PutU16(body, static_cast<std::uint32_t>(channels));
    PutU32(body, static_cast<std::uint32_t>(sampleRate));
    PutU32(body, static_cast<std::uint32_t>(sampleRate * align));
    PutU16(body, static_cast<std::uint32_t>(align));
    PutU16(body, static_cast<std::uint32_t>(bits));
    return Chunk("fmt ", body);
}

inline Bytes Samples(const std::vector<std::int16_t>& samples) {
    Bytes body;
    for (const std::int16_t sample : samples) {
        PutU16(body, static_cast<std::uint16_t>(sample));
    }
    return Chunk("data", body);
}

inline Bytes Riff(const std::vector<Bytes>& chunks, const std::string& form = "WAVE") {
    Bytes content(form.begin(), form.end());
    for (const Bytes& chunk : chunks) {
        content.insert(content.end(), chunk.begin(), chunk.end());
    }
    Bytes out{'R', 'I', 'F', 'F'};
    PutU32(out, static_cast<std::uint32_t>(content.size()));
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

/// A valid mono clip of `frames` silent frames at 8 kHz.
inline Bytes MonoSilence(int frames) {
    return Riff({Fmt(1, 1, 8000, 16), Samples(std::vector<std::int16_t>(static_cast<std::size_t>(frames), 0))});
}

}  // namespace wavfixture
