#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Graphic;
class UiPainter;

/// A look added to the graphics of its object while the effect is enabled (outlines, glows);
/// code switches it on and off with `SetEnabled`.
class UiEffect : public UiComponent {
public:
    /// Draws before the graphic; `graphicColor` is what the graphic is drawn with.
    virtual void DrawBehind(const Graphic& /*graphic*/, UiPainter& /*painter*/, Color /*graphicColor*/) const {}
    /// Draws after the graphic.
    virtual void DrawInFront(const Graphic& /*graphic*/, UiPainter& /*painter*/, Color /*graphicColor*/) const {}
};

}  // namespace engine
