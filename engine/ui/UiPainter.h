#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/render/BlendMode.h"
#include "engine/render/RectInt.h"
#include "engine/render/TextDraw.h"
#include "engine/render/Vertex.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class IRenderer;
class Texture;

/// Draws one canvas's graphics on a renderer: maps canvas space to the renderer's field pixels
/// (y down), limits drawing to the current clip and carries the alpha of the current subtree.
/// Leaves the renderer's viewport reset when it ends.
class UiPainter {
public:
    UiPainter(IRenderer& renderer, const Canvas& canvas);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    /// Field pixels per canvas pixel.
    float Scale() const { return scale; }
    /// Limits drawing to a canvas-space rectangle; none draws on the whole field.
    void SetClip(const std::optional<Rect>& clip);
    /// True when the current clip leaves nothing to draw on.
    bool IsClippedAway() const { return clippedAway; }
    /// The alpha of the groups above what is drawn next.
    void SetAlpha(float value) { alpha = value; }
    float Alpha() const { return alpha; }

    /// A canvas point as a target pixel of the renderer (inside the clip's viewport).
    Vector2 ToTarget(Vector2 canvasPoint) const;
    /// Triangles whose positions are already target pixels; without a texture they are flat.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend, bool silhouette);
    /// A label whose position is already in target pixels.
    void DrawText(const TextDraw& text);
    /// The box of a label in target pixels.
    Vector2 MeasureText(std::string_view text, int pixelSize, int wrapWidth);

private:
    IRenderer& renderer;
    float scale;
    float fieldHeight;
    Vector2 origin;
    float alpha = 1.0f;
    bool clippedAway = false;
};

}  // namespace engine
