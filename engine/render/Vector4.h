#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// Four floats, as material properties carry them (a 2D point or direction travels as (x, y, 0, 0)).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
