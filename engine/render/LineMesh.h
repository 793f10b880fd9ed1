#pragma once

#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Vertex.h"

namespace engine {

class IRenderer;

/// Thick polylines as triangles: one quad per segment, widths and colours blended along it, the
/// quads meeting at each inner point on the bisector of the two segments. Buffers are reused.
class LineMesh {
public:
    /// Replaces the mesh with the line through `points` (target pixels), `widths` and `colors`
    /// given per point (both as long as `points`). Fewer than two points make no mesh.
    void Build(std::span<const Vector2> points, std::span<const float> widths, std::span<const Color> colors);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const int> Indices() const { return indices; }
    bool IsEmpty() const { return indices.empty(); }
    /// Draws the mesh as flat-coloured triangles; an empty mesh draws nothing.
    void Draw(IRenderer& renderer, BlendMode blend) const;

private:
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
