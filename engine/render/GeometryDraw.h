#pragma once

#include <span>

#include "engine/render/BlendMode.h"
#include "engine/render/Vertex.h"

namespace engine {

class Texture;

/// Triangles: every three `indices` (or, with none, every three vertices) make one.
/// Without a texture the vertex colours are drawn flat.
struct GeometryDraw {
    const Texture* texture = nullptr;
    std::span<const Vertex> vertices;
    std::span<const int> indices;
    BlendMode blend = BlendMode::Alpha;
    /// As in `QuadDraw`: the texture's shape filled with the vertex colours.
    bool silhouette = false;
};

}  // namespace engine
