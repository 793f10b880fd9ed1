#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// The side of the line through `point` that `direction` points to (the line itself included).
/// A zero direction keeps everything.
struct HalfPlane {
    Vector2 point;
    Vector2 direction;

    constexpr bool Contains(Vector2 p) const { return Vector2::Dot(p - point, direction) >= 0.0f; }
};

}  // namespace engine
