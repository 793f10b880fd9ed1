#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    /// Translate · rotate (degrees, counter-clockwise) · scale.
    static Affine2D FromTRS(Vector2 translation, float degrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The linear part only (directions and vectors).
    Vector2 ApplyLinear(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// This map after `inner`: (this · inner)(p) = this(inner(p)).
    Affine2D operator*(const Affine2D& inner) const;
    /// The inverse map; the identity for a degenerate (zero-scale) map.
    Affine2D Inverse() const;
};

}  // namespace engine
