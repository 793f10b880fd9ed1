/*
 * Sends the draw calls of a frame to either the pixel renderer or the null one, choosing only in
 * BeginFrame so that no frame is split between them.
 */
#include "app/OnDemandRenderer.h"

OnDemandRenderer::OnDemandRenderer(engine::IRenderer& pixelRenderer)
    : pixels(&pixelRenderer), skipped(pixelRenderer.Width(), pixelRenderer.Height()), active(&skipped) {}

void OnDemandRenderer::BeginFrame(engine::Color clear) {
    active = fillNext ? pixels : static_cast<engine::IRenderer*>(&skipped);
    fillNext = false;
    active->BeginFrame(clear);
}

engine::Vector2 OnDemandRenderer::MeasureText(std::string_view text, int pixelSize, int wrapWidth) {
    return pixels->MeasureText(text, pixelSize, wrapWidth);
}

// Both get the size, as either may draw the next frame.
void OnDemandRenderer::SetLogicalSize(int width, int height) {
    pixels->SetLogicalSize(width, height);
    skipped.SetLogicalSize(width, height);
}
