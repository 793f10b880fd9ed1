/*
 * Draws the graphic's shape again as an additive glow that fades with it: 0.35 at half alpha gives
 * 0.175.
 */
#include "engine/ui/Highlight.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Highlight::DrawInFront(const Graphic& graphic, UiPainter& painter, Color graphicColor) const {
    graphic.DrawShape(painter, {glowColor.WithAlpha(glowColor.a * graphicColor.a), {}, BlendMode::Additive, true});
}

}  // namespace engine
