#pragma once

#include <cfloat>
#include <cmath>

#include <box2d/b2_common.h>

#include "engine/core/Vector2.h"

namespace engine {

/// Tells quickly that a disc lies clear of a segment, so that a line cast can pass over a body
/// without working out its pose. It errs only towards "may touch": a disc is clear only when it
/// stays off the segment by more than the broad phase's margin and the test's own float error.
class SegmentClearance {
public:
    SegmentClearance(Vector2 from, Vector2 to);

    /// True when no point within `radius` of `center` can be on the segment.
    bool Clears(Vector2 center, float radius) const;

private:
    Vector2 from;
    Vector2 lower;
    Vector2 upper;
    // The segment turned a quarter, so that its length times a point's distance from the line is
    // one dot product.
    Vector2 across;
    float length;
};

// Inline: a cast asks this of every moved body.
inline bool SegmentClearance::Clears(Vector2 center, float radius) const {
    const float reach = radius + b2_aabbExtension;
    // A comparison with a NaN is false: a coordinate or radius that is not a number clears nothing.
    if (center.x + reach < lower.x || center.x - reach > upper.x || center.y + reach < lower.y || center.y - reach > upper.y) {
        return true;
    }
    const Vector2 offset = center - from;
    const float alongX = across.x * offset.x;
    const float alongY = across.y * offset.y;
    // Room for the rounding of the two products and their sum.
    const float rounding = 4.0f * FLT_EPSILON * (std::abs(alongX) + std::abs(alongY));
    return std::abs(alongX + alongY) > reach * length + rounding;
}

}  // namespace engine
