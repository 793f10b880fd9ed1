#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/GeometryDraw.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/QuadDraw.h"
#include "engine/render/RectInt.h"
#include "engine/render/TextDraw.h"

namespace engine {

/// The drawing backend. Every position is in logical pixels of the play field (y down), whatever
/// the size of the window it is shown in. A frame is `BeginFrame`, draws, `EndFrame`.
///
/// Masks: draws between `BeginMaskLayer` and `BeginMaskedLayer` make a mask (only their alpha
/// counts); draws between `BeginMaskedLayer` and `ComposeMask` are shown only where that mask
/// covers them, with its alpha; `ComposeMask` puts them on the frame and draws go there again.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Starts a frame: the whole target is cleared to `clear` and the viewport is reset.
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawQuad(const QuadDraw& quad) = 0;
    virtual void DrawGeometry(const GeometryDraw& geometry) = 0;
    /// Draws a label; empty text draws nothing.
    virtual void DrawText(const TextDraw& text) = 0;
    /// The size in pixels of the label's box: the widest line by the line height × lines.
    virtual Vector2 MeasureText(std::string_view text, int pixelSize, int wrapWidth) = 0;
    /// Limits drawing to `area` and moves the origin to its corner; an empty rect is the whole field.
    virtual void SetViewport(const RectInt& area) = 0;
    /// The play field's size. A window shows it scaled to fit, keeping its aspect (letterbox).
    virtual void SetLogicalSize(int width, int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void BeginMaskLayer() = 0;
    virtual void BeginMaskedLayer() = 0;
    /// Shows the masked layer inside `area` (field pixels) and clears both layers.
    virtual void ComposeMask(const RectInt& area) = 0;
    /// Presents the frame.
    virtual void EndFrame() = 0;
    /// The frame drawn so far, at field size. In a window, read it before `EndFrame`.
    virtual PixelBuffer ReadPixels() = 0;
    /// Writes what `ReadPixels` gives as a PNG file; false (and an error logged) on failure.
    virtual bool SavePng(const std::string& path) = 0;
};

}  // namespace engine
