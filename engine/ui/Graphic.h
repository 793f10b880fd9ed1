#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ShapeStyle.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class RectTransform;
class UiPainter;

/// Base of what a canvas draws (images, labels). It fills its object's `RectTransform`, which
/// the object must have. Drawn in the order of the tree (later siblings on top), with its colour
/// times the tint of the control that uses it, times the alpha of its canvas groups, and with the
/// enabled effects (`UiEffect`) of its object around it.
class Graphic : public UiComponent {
public:
    Color color = Color::White();
    /// Whether the graphic catches the pointer.
    bool raycastTarget = true;

    /// The tint a control puts on its target graphic (pressed, disabled).
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color tint) { stateTint = tint; }

    RectTransform& Rect() const;
    /// Draws the graphic and its effects.
    void Render(UiPainter& painter) const;
    /// Draws the graphic's shape once in `style`.
    virtual void DrawShape(UiPainter& painter, const ShapeStyle& style) const = 0;
    /// True when the canvas point lies on the graphic.
    virtual bool HitTest(Vector2 canvasPoint) const;

private:
    Color stateTint = Color::White();
};

}  // namespace engine
