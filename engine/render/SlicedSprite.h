#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/BlendMode.h"
#include "engine/render/ClipVertex.h"
#include "engine/render/HalfPlane.h"

namespace engine {

class IRenderer;
class Sprite;

/// A sprite cut by up to eight half-planes on the CPU and drawn as triangles: the pieces of a
/// sliced enemy.
class SlicedSprite {
public:
    /// The sprite's rectangle in its own world units (pivot at the origin, y up), mirrored by the
    /// flips, with texture coordinates, clipped by the (first eight) `cuts`; empty when nothing is left.
    static std::vector<ClipVertex> Polygon(const Sprite& sprite, std::span<const HalfPlane> cuts, bool flipX, bool flipY);
    /// Draws a convex polygon whose positions are already target pixels, as a fan of the sprite's
    /// texture tinted `color`; when `glow` has alpha above 0 the same shape is added once more,
    /// filled with `glow` (additive).
    static void Draw(IRenderer& renderer, const Sprite& sprite, std::span<const ClipVertex> polygon, Color color,
                     BlendMode blend, Color glow);
};

}  // namespace engine
