#pragma once

#include "engine/render/IRenderer.h"

namespace engine {

/// How many calls of each kind a `NullRenderer` has seen since it was made or reset.
struct DrawCounts {
    int frames = 0;
    int quads = 0;
    int geometries = 0;
    int triangles = 0;
    int texts = 0;
    int maskLayers = 0;
    int maskedLayers = 0;
    int maskComposes = 0;
    int presents = 0;
};

/// A renderer that draws nothing and counts calls, for tests that need no pixels. Labels
/// measure as 0.5 × size wide per character and 1.2 × size high per line.
class NullRenderer : public IRenderer {
public:
    NullRenderer(int width = 540, int height = 960);

    void BeginFrame(Color clear) override;
    void DrawQuad(const QuadDraw& quad) override;
    void DrawGeometry(const GeometryDraw& geometry) override;
    void DrawText(const TextDraw& text) override;
    Vector2 MeasureText(std::string_view text, int pixelSize, int wrapWidth) override;
    void SetViewport(const RectInt& area) override;
    void SetLogicalSize(int width, int height) override;
    int Width() const override { return width; }
    int Height() const override { return height; }
    void BeginMaskLayer() override;
    void BeginMaskedLayer() override;
    void ComposeMask(const RectInt& area) override;
    void EndFrame() override;
    /// Transparent pixels of the field's size.
    PixelBuffer ReadPixels() override;
    /// Writes nothing; false.
    bool SavePng(const std::string& path) override;

    const DrawCounts& Counts() const { return counts; }
    void ResetCounts() { counts = {}; }

private:
    int width;
    int height;
    DrawCounts counts;
};

}  // namespace engine
