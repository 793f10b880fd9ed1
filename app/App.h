#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "app/FramePacer.h"
#include "app/OnDemandRenderer.h"

namespace engine {
class RenderSystem;
class SdlInputSource;
class SdlRenderer;
class World;
}  // namespace engine

/// The game as a program: the world with every engine system, the game's content, and the loop
/// that runs frames in a window (steady clock, held to the target frame rate) or headless
/// (simulated clock, as fast as it goes) until the window closes or the options' frame or time
/// limit is reached.
class App {
public:
    /// Sets everything up; throws std::runtime_error with a readable message when something the
    /// game needs (the font, the pointer script, a scene) cannot be had.
    explicit App(const AppOptions& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs until the end; returns the process exit code.
    int Run();

    engine::World& GetWorld() { return *world; }

private:
    bool PumpWindowEvents();
    bool LimitReached() const;
    /// Whether the frame about to run is the run's last (headless, by its frame or time limit).
    bool IsLastFrameNext() const;

    AppOptions options;
    std::unique_ptr<engine::SdlRenderer> renderer;
    // Headless: what the world draws to, filling the software renderer's pixels only on demand.
    std::unique_ptr<OnDemandRenderer> onDemand;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::SdlInputSource> windowInput;
    engine::RenderSystem* renderSystem = nullptr;
    FramePacer pacer;
};
