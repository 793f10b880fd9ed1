#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class Collider;

/// One collider met by a cast. Valid for the moment of the query: keep a handle to the collider,
/// not the pointer, to use it in a later frame.
struct RaycastHit {
    /// Where the cast enters the collider (the cast's start when it starts inside).
    Vector2 point;
    /// The collider's outward surface normal there; the reverse of the cast's direction when the
    /// cast starts inside.
    Vector2 normal;
    /// World units from the cast's start.
    float distance = 0.0f;
    /// distance ÷ the cast's length.
    float fraction = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace engine
