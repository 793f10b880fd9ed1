#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

/// One vertex of a geometry draw: a position in target pixels (y down), a colour that
/// modulates the texture (clamped to 0..1 when drawn) and texture coordinates in 0..1.
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

}  // namespace engine
