/*
 * Turns canvas drawing into renderer calls by scaling, flipping y against the field height and
 * subtracting the clip's corner. `SetClip` changes the viewport and that corner together, so
 * points must go through `ToTarget` after the clip they are drawn under is set.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/render/GeometryDraw.h"
#include "engine/render/IRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

UiPainter::UiPainter(IRenderer& target, const Canvas& canvas)
    : renderer(target), scale(canvas.ScaleFactor()), fieldHeight(static_cast<float>(target.Height())) {
    renderer.SetViewport({});
}

UiPainter::~UiPainter() { renderer.SetViewport({}); }

void UiPainter::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        renderer.SetViewport({});
        origin = {};
        clippedAway = false;
        return;
    }
    // Rounding outward keeps partly covered edge pixels: at scale 1.5, x from 1 to 3 covers 1.5 to
    // 4.5 and becomes pixels 1 to 5.
    const int left = static_cast<int>(std::floor(clip->x * scale));
    const int right = static_cast<int>(std::ceil((clip->x + clip->width) * scale));
    const int top = static_cast<int>(std::floor(fieldHeight - (clip->y + clip->height) * scale));
    const int bottom = static_cast<int>(std::ceil(fieldHeight - clip->y * scale));
    const RectInt area{left, top, right - left, bottom - top};
    clippedAway = area.IsEmpty();
    // An empty area leaves the previous viewport and origin in place, so callers must check
    // `IsClippedAway` before drawing.
    if (clippedAway) {
        return;
    }
    renderer.SetViewport(area);
    origin = {static_cast<float>(left), static_cast<float>(top)};
}

Vector2 UiPainter::ToTarget(Vector2 canvasPoint) const {
    // With scale 2, field height 100 and origin (10, 20), canvas point (15, 30) becomes (20, 20).
    return {canvasPoint.x * scale - origin.x, fieldHeight - canvasPoint.y * scale - origin.y};
}

void UiPainter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                              BlendMode blend, bool silhouette) {
    GeometryDraw draw;
    draw.texture = texture;
    draw.vertices = vertices;
    draw.indices = indices;
    draw.blend = blend;
    draw.silhouette = silhouette;
    renderer.DrawGeometry(draw);
}

void UiPainter::DrawText(const TextDraw& text) { renderer.DrawText(text); }

Vector2 UiPainter::MeasureText(std::string_view text, int pixelSize, int wrapWidth) {
    return renderer.MeasureText(text, pixelSize, wrapWidth);
}

}  // namespace engine
