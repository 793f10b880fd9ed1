#pragma once

#include <span>
#include <vector>

#include "engine/render/ClipVertex.h"
#include "engine/render/HalfPlane.h"

namespace engine {

/// Clips convex polygons on the CPU, carrying texture coordinates along the cut edges. Keeps its
/// buffers between calls, so clipping every frame allocates nothing once they have grown.
class PolygonClipper {
public:
    /// The most half-planes `Clip` applies; later ones are ignored.
    static constexpr int MaxHalfPlanes = 8;

    /// What is left of the convex `polygon` inside every one of the (first eight) half-planes, in
    /// the same winding; empty when nothing is left. Valid until the next `Clip` on this clipper.
    std::span<ClipVertex> Clip(std::span<const ClipVertex> polygon, std::span<const HalfPlane> planes);

private:
    std::vector<ClipVertex> current;
    std::vector<ClipVertex> next;
};

}  // namespace engine
