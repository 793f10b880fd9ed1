/*
 * Builds a ribbon of triangles around a polyline. `Build` puts two vertices at each point, one on
 * either side of the line, and joins neighbouring pairs into quads; `Draw` submits the result
 * without a texture.
 */
#include "engine/render/LineMesh.h"

#include <algorithm>

#include "engine/render/IRenderer.h"

namespace engine {

namespace {

Vector2 Normal(Vector2 from, Vector2 to) {
    const Vector2 direction = (to - from).Normalized();
    return {-direction.y, direction.x};
}

}  // namespace

void LineMesh::Build(std::span<const Vector2> points, std::span<const float> widths, std::span<const Color> colors) {
    vertices.clear();
    indices.clear();
    // The shortest span sets the length, so no index runs past any of the three.
    const std::size_t count = std::min({points.size(), widths.size(), colors.size()});
    if (count < 2) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = i > 0 ? Normal(points[i - 1], points[i]) : Vector2{};
        const Vector2 after = i + 1 < count ? Normal(points[i], points[i + 1]) : Vector2{};
        Vector2 offset = (before + after).Normalized();
        // Stretch the join so the line keeps its width through a bend, within a limit at sharp turns.
        const Vector2 reference = before.SqrMagnitude() > 0.0f ? before : after;
        // At a right-angle bend the cosine is about 0.71, so a half width of 5 is stretched to
        // about 7.1. The floor of 0.5 caps the stretch at twice the half width.
        const float cosine = Vector2::Dot(offset, reference);
        offset = offset * (widths[i] * 0.5f / std::max(cosine, 0.5f));
        vertices.push_back({points[i] + offset, colors[i], {0.0f, 0.0f}});
        vertices.push_back({points[i] - offset, colors[i], {0.0f, 1.0f}});
    }
    for (int i = 0; i + 1 < static_cast<int>(count); ++i) {
        const int a = i * 2;
        // Point i owns vertices 2i and 2i + 1, so segment 1 gives the triangles 2, 3, 4 and 4, 3,
        // 5.
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
}

void LineMesh::Draw(IRenderer& renderer, BlendMode blend) const {
    if (IsEmpty()) {
        return;
    }
    renderer.DrawGeometry({nullptr, vertices, indices, blend, false});
}

}  // namespace engine
