#pragma once

#include <string>
#include <vector>

#include "engine/render/NullRenderer.h"

namespace engine::test {

/// A null renderer that also keeps what it was asked to draw, in order.
class RecordingRenderer : public NullRenderer {
public:
    /// One call: its kind ("quad", "silhouette", "geometry", "text", "mask", "masked", "compose"),
    /// its colour, blend, and for geometry the vertex positions.
    struct Call {
        std::string kind;
        Color color;
        BlendMode blend = BlendMode::Alpha;
        QuadDraw quad;
        std::vector<Vector2> points;
        RectInt area;
    };

    using NullRenderer::NullRenderer;

    void DrawQuad(const QuadDraw& quad) override {
        NullRenderer::DrawQuad(quad);
        calls.push_back({quad.silhouette ? "silhouette" : "quad", quad.color, quad.blend, quad, {}, {}});
    }
    void DrawGeometry(const GeometryDraw& geometry) override {
        NullRenderer::DrawGeometry(geometry);
        Call call{"geometry", geometry.vertices.empty() ? Color{} : geometry.vertices[0].color, geometry.blend, {}, {}, {}};
        for (const Vertex& vertex : geometry.vertices) {
            call.points.push_back(vertex.position);
        }
        calls.push_back(call);
    }
    void BeginMaskLayer() override { calls.push_back({"mask", {}, {}, {}, {}, {}}); }
    void BeginMaskedLayer() override { calls.push_back({"masked", {}, {}, {}, {}, {}}); }
    void ComposeMask(const RectInt& area) override { calls.push_back({"compose", {}, {}, {}, {}, area}); }

    /// The kinds of the calls, in order.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const Call& call : calls) {
            kinds.push_back(call.kind);
        }
        return kinds;
    }

    std::vector<Call> calls;
};

}  // namespace engine::test
