#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// A vector's component by axis index, 0 for x and 1 for y, for code that runs once per axis.
inline float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
