#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

/// Splits a simple polygon outline into the convex pieces of at most 8 corners that Box2D holds.
class PolygonSplitter {
public:
    static constexpr int MaxCorners = 8;

    /// Counter-clockwise convex pieces covering the outline (either winding). Corners within
    /// `weld` of the previous one and corners on a straight line are dropped first; a convex
    /// outline of at most 8 corners comes back whole, any other is cut into triangles. Fewer than 3
    /// usable corners give no piece.
    static std::vector<std::vector<Vector2>> Split(const std::vector<Vector2>& outline, float weld);
    /// Signed area: positive for a counter-clockwise outline.
    static float Area(const std::vector<Vector2>& outline);
};

}  // namespace engine
