#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiSystem.h"

/// A headless 540 × 960 screen drawing a test's world, field and canvas, as the app's headless
/// run does; its pictures are written to the build folder for a person to look at.
class ScreenPicture {
public:
    explicit ScreenPicture(engine::World& world) : screen(engine::SdlRenderer::CreateHeadless(540, 960)) {
        world.AddSystem<engine::RenderSystem>(world, *screen);
        // A world that lays out its canvases already keeps its own; the field is the same size.
        if (world.GetSystem<engine::UiSystem>() == nullptr) {
            world.AddSystem<engine::UiSystem>(world, screen.get());
        }
    }

    /// Writes the last drawn frame as `name` in the build folder; false when it could not.
    bool Save(const std::string& name) const { return screen->SavePng(std::string(SLASHFALL_BINARY_DIR) + "/" + name); }
    /// The colour drawn at a world point in the last frame.
    engine::Color At(const engine::World& world, engine::Vector3 point) const {
        const engine::Vector3 pixel = engine::Camera::Main(world)->WorldToScreenPoint(point);
        const engine::PixelBuffer pixels = screen->ReadPixels();
        return pixels.At(static_cast<int>(pixel.x), pixels.Height() - 1 - static_cast<int>(pixel.y));
    }

private:
    std::unique_ptr<engine::SdlRenderer> screen;
};
