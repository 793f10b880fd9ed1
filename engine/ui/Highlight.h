#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiEffect.h"

namespace engine {

/// A glow over the graphics of its object: their shape added once more in `glowColor`
/// (additive, weighted by its alpha and the graphic's). Meant to be switched on and off by code,
/// as a hover look.
class Highlight : public UiEffect {
public:
    Color glowColor{1.0f, 1.0f, 1.0f, 0.35f};

    void DrawInFront(const Graphic& graphic, UiPainter& painter, Color graphicColor) const override;
};

}  // namespace engine
