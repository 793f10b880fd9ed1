/*
 * Finds the overlap of two rectangles from the inner edge on each side.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    const float right = std::min(x + width, other.x + other.width);
    const float top = std::min(y + height, other.y + other.height);
    // Touching edges do not overlap: 0..10 and 10..20 give left and right both 10.
    if (right <= left || top <= bottom) {
        return {left, bottom, 0.0f, 0.0f};
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
