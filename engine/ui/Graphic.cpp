/*
 * Draws a graphic in three layers: effects behind, the shape itself, effects in front. Subclasses
 * supply the shape, and hits are tested against the rectangle unless they override that.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffect.h"
#include "engine/ui/UiPainter.h"

namespace engine {

RectTransform& Graphic::Rect() const {
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        throw std::logic_error("UI graphic '" + Name() + "' has no RectTransform");
    }
    return *rect;
}

void Graphic::Render(UiPainter& painter) const {
    Color drawn = color * stateTint;
    // Effects receive this final colour, so they can fade with the graphic: 0.8 under a painter
    // alpha of 0.5 gives 0.4.
    drawn.a *= painter.Alpha();
    const auto effects = GetObject().GetComponents<UiEffect>();
    for (const UiEffect* effect : effects) {
        if (effect->IsEnabled()) {
            effect->DrawBehind(*this, painter, drawn);
        }
    }
    DrawShape(painter, {drawn, {}, BlendMode::Alpha, false});
    for (const UiEffect* effect : effects) {
        if (effect->IsEnabled()) {
            effect->DrawInFront(*this, painter, drawn);
        }
    }
}

bool Graphic::HitTest(Vector2 canvasPoint) const { return Rect().ContainsCanvasPoint(canvasPoint); }

}  // namespace engine
