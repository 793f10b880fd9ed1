#pragma once

#include <span>
#include <vector>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/render/BlendMode.h"
#include "engine/render/ClipVertex.h"
#include "engine/render/HalfPlane.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/Vertex.h"

namespace engine {

class IRenderer;
class Sprite;

/// A sprite cut by up to eight half-planes on the CPU and drawn as triangles: the pieces of a
/// sliced enemy. Keeps its buffers between calls, so a piece drawn every frame allocates nothing
/// once they have grown.
class SlicedSprite {
public:
    /// The sprite's rectangle in its own world units (pivot at the origin, y up), mirrored by the
    /// flips, with texture coordinates, clipped by the (first eight) `cuts`; empty when nothing is
    /// left. Valid until the next `Polygon` on this object.
    std::span<ClipVertex> Polygon(const Sprite& sprite, std::span<const HalfPlane> cuts, bool flipX, bool flipY);
    /// Draws a convex polygon, placed on the target's pixels by `toTarget`, as a fan of the sprite's
    /// texture tinted `color`; when `glow` has alpha above 0 the same shape is added once more,
    /// filled with `glow` (additive).
    void Draw(IRenderer& renderer, const Sprite& sprite, std::span<const ClipVertex> polygon, const Affine2D& toTarget,
              Color color, BlendMode blend, Color glow);

private:
    PolygonClipper clipper;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
