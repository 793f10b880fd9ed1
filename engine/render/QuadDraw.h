#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/BlendMode.h"
#include "engine/render/RectInt.h"

namespace engine {

class Texture;

/// A textured rectangle: `source` pixels of `texture` drawn `size` target pixels large with
/// its `pivot` (0..1 from the top-left of the quad) at `position`, turned clockwise on screen
/// by `rotation` degrees around the pivot, then mirrored by the flips.
struct QuadDraw {
    const Texture* texture = nullptr;
    RectInt source;
    Vector2 position;
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
    Color color;
    BlendMode blend = BlendMode::Alpha;
    /// Draws the texture's shape filled with `color` (its alpha kept, its colours replaced).
    bool silhouette = false;
};

}  // namespace engine
