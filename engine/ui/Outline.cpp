/*
 * Draws four copies of a graphic's shape as silhouettes, one towards each diagonal.
 */
#include "engine/ui/Outline.h"

#include <array>

#include "engine/ui/Graphic.h"

namespace engine {

void Outline::DrawBehind(const Graphic& graphic, UiPainter& painter, Color graphicColor) const {
    Color shade = effectColor;
    if (useGraphicAlpha) {
        // The outline fades with its graphic: 0.5 on a graphic at 0.5 gives 0.25.
        shade.a *= graphicColor.a;
    }
    const float x = effectDistance.x;
    const float y = effectDistance.y;
    const std::array<Vector2, 4> offsets{{{x, y}, {x, -y}, {-x, y}, {-x, -y}}};
    for (const Vector2& offset : offsets) {
        graphic.DrawShape(painter, {shade, offset, BlendMode::Alpha, true});
    }
}

}  // namespace engine
