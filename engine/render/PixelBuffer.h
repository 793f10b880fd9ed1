#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A copy of drawn pixels, 8-bit RGBA, row by row from the top.
class PixelBuffer {
public:
    PixelBuffer() = default;
    /// `rgba` holds width × height × 4 bytes.
    PixelBuffer(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const { return width; }
    int Height() const { return height; }
    /// The pixel at (x, y), y down; transparent black outside the buffer.
    Color At(int x, int y) const;
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
