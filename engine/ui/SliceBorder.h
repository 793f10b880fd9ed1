#pragma once

namespace engine {

/// The edges of a sprite that a sliced image keeps unstretched, in sprite pixels.
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

}  // namespace engine
