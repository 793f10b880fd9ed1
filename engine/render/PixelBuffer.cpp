/*
 * Wraps a flat byte array and turns coordinates into offsets within it.
 */
#include "engine/render/PixelBuffer.h"

#include <utility>

namespace engine {

PixelBuffer::PixelBuffer(int width_, int height_, std::vector<std::uint8_t> rgba)
    : width(width_), height(height_), bytes(std::move(rgba)) {}

Color PixelBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::Clear();
    }
    // Four bytes per pixel: in a buffer 4 wide, (1, 2) starts at (2 × 4 + 1) × 4 = 36.
    const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 4;
    return Color::FromBytes(bytes[offset], bytes[offset + 1], bytes[offset + 2], bytes[offset + 3]);
}

}  // namespace engine
