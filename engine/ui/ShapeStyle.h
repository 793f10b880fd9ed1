#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/BlendMode.h"

namespace engine {

/// How one pass of a graphic is drawn: its colour, a shift in canvas pixels, the blend, and
/// whether the shape is filled with the colour alone (effects draw outlines and glows so).
struct ShapeStyle {
    Color color;
    Vector2 offset;
    BlendMode blend = BlendMode::Alpha;
    bool silhouette = false;
};

}  // namespace engine
