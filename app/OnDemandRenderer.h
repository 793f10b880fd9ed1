#pragma once

#include <string>
#include <string_view>

#include "engine/render/IRenderer.h"
#include "engine/render/NullRenderer.h"

/// The headless run's renderer: every frame's draws reach the null backend, which fills no pixel,
/// except those of a frame asked for with `FillNextFrame`, which the software backend draws.
/// Texts are always measured by the software backend, so layout is the same whichever draws.
/// Since every frame is drawn whole from its clear colour, a filled frame is pixel for pixel the
/// picture it would have been had every frame been filled.
class OnDemandRenderer final : public engine::IRenderer {
public:
    /// Fills through `pixels`, which must outlive this renderer.
    explicit OnDemandRenderer(engine::IRenderer& pixels);

    /// The next frame begun goes to the software backend; the one after goes back to the null one.
    void FillNextFrame() { fillNext = true; }

    void BeginFrame(engine::Color clear) override;
    void DrawQuad(const engine::QuadDraw& quad) override { active->DrawQuad(quad); }
    void DrawGeometry(const engine::GeometryDraw& geometry) override { active->DrawGeometry(geometry); }
    void DrawText(const engine::TextDraw& text) override { active->DrawText(text); }
    engine::Vector2 MeasureText(std::string_view text, int pixelSize, int wrapWidth) override;
    void SetViewport(const engine::RectInt& area) override { active->SetViewport(area); }
    void SetLogicalSize(int width, int height) override;
    int Width() const override { return pixels->Width(); }
    int Height() const override { return pixels->Height(); }
    void BeginMaskLayer() override { active->BeginMaskLayer(); }
    void BeginMaskedLayer() override { active->BeginMaskedLayer(); }
    void ComposeMask(const engine::RectInt& area) override { active->ComposeMask(area); }
    void EndFrame() override { active->EndFrame(); }
    /// The software backend's pixels: the last filled frame.
    engine::PixelBuffer ReadPixels() override { return pixels->ReadPixels(); }
    bool SavePng(const std::string& path) override { return pixels->SavePng(path); }

private:
    engine::IRenderer* pixels;
    engine::NullRenderer skipped;
    engine::IRenderer* active;
    bool fillNext = false;
};
