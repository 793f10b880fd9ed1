#pragma once

#include <cstdint>

namespace engine {

/// A colour channel as a byte: clamped to 0..1 (tints above 1 are allowed until drawn), rounded.
constexpr std::uint8_t ChannelToByte(float channel) {
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
}

}  // namespace engine
