/*
 * Builds the world, its systems and a renderer from the parsed options, loads a first scene, then
 * steps frames until a limit, a quit event or an exception ends the run. The headless choice made
 * in the constructor carries through the rest: a simulated clock and on-demand drawing on one
 * side, a steady clock, SDL events and frame pacing on the other. Systems are added before the
 * content is registered, and the scene loads last. Run turns the outcome of a requested screenshot
 * into the exit code.
 */
#include "app/App.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/FileServices.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/content/StageEditorScene.h"
#include "game/content/GameContent.h"

namespace {

// A requested scene must exist or start-up fails; without a request Title wins, then the first
// name the world lists. An empty result means there are no scenes, and the constructor then loads
// none.
std::string StartScene(const engine::World& world, const std::string& requested) {
    if (!requested.empty()) {
        if (!world.HasScene(requested)) {
            throw std::runtime_error("there is no scene named '" + requested + "'");
        }
        return requested;
    }
    if (world.HasScene("Title")) {
        return "Title";
    }
    return world.SceneNames().empty() ? std::string() : world.SceneNames().front();
}

}  // namespace

App::App(const AppOptions& appOptions) : options(appOptions) {
    // Seeding comes before the world and its content exist, so numbers drawn from engine::Random
    // during setup already follow the seed.
    if (options.seed) {
        engine::Random::Seed(*options.seed);
    }
    if (options.headless) {
        renderer = engine::SdlRenderer::CreateHeadless(engine::Camera::DefaultFieldWidth, engine::Camera::DefaultFieldHeight);
        world = std::make_unique<engine::World>(std::make_unique<engine::SimulatedClock>());
    } else {
        renderer = engine::SdlRenderer::CreateWindowed({});
        world = std::make_unique<engine::World>(std::make_unique<engine::SteadyClock>());
    }

    auto& files = world->AddSystem<engine::FileServices>(engine::AssetPaths::FromEnvironment(),
                                                         engine::PersistentData::FromEnvironment(options.dataDir));
    // A folder that cannot hold the save would fail every scene after this one; say so now.
    files.Data().Folder();
    auto& input = world->AddSystem<engine::InputSystem>(*world);
    // A script wins over the window even in a windowed run; windowInput then stays null and
    // PumpWindowEvents only looks for the quit event.
    if (!options.inputScript.empty()) {
        input.State().SetSource(std::make_shared<engine::ScriptedInputSource>(engine::ScriptedInputSource::FromFile(options.inputScript)));
    } else if (!options.headless) {
        windowInput = std::make_shared<engine::SdlInputSource>(renderer->Width(), renderer->Height());
        input.State().SetSource(windowInput);
    }
    if (options.headless) {
        world->AddSystem<engine::AudioSystem>(std::make_unique<engine::HeadlessAudioBackend>());
    } else {
        world->AddSystem<engine::AudioSystem>(engine::AudioBackendFactory::Create());
    }
    // The ranking is the one service the game calls: a few seconds, then its page goes on offline.
    world->AddSystem<engine::HttpClient>(engine::HttpSettings{.connectTimeout = 3.0, .totalTimeout = 5.0});
    world->AddSystem<engine::PhysicsWorld>();
    engine::IRenderer* drawing = renderer.get();
    if (options.headless) {
        onDemand = std::make_unique<OnDemandRenderer>(*renderer);
        drawing = onDemand.get();
    }
    // The world owns this system, so the raw pointer is good only until the destructor resets the
    // world.
    renderSystem = &world->AddSystem<engine::RenderSystem>(*world, *drawing);
    game::StageEditorScene::InstallPointerPicker(world->AddSystem<engine::UiSystem>(*world, drawing), *world);

    RegisterGameContent(*world);
    const std::string scene = StartScene(*world, options.scene);
    if (!scene.empty()) {
        world->LoadSceneNow(scene);
    }
}

App::~App() {
    // Users go before what they use: the world's systems were handed the drawing renderer, and
    // OnDemandRenderer keeps a raw pointer to the SdlRenderer. If the constructor throws, this
    // body does not run, but the reverse of the members' declaration order gives the same
    // sequence.
    world.reset();
    onDemand.reset();
    renderer.reset();
}

bool App::PumpWindowEvents() {
    SDL_Event event;
    // Drains the queue every frame. A quit event returns at once, and Run stops without stepping
    // another frame.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            return false;
        }
        if (windowInput) {
            windowInput->OnSdlEvent(event);
        }
    }
    return true;
}

// Foretells LimitReached one frame ahead, because a frame must be marked for filling before it
// begins. With a limit of 120 frames it turns true at a count of 119.
bool App::IsLastFrameNext() const {
    if (options.frames > 0 && engine::Time::FrameCount() + 1 >= options.frames) {
        return true;
    }
    const engine::SimulatedClock* clock = world->Simulated();
    // Without a simulated clock the length of the coming frame is unknown, so the time limit
    // answers false. With a step of 0.02 and a limit of 1 second this holds from 0.98 on; the 1e-9
    // absorbs rounding in the summed steps and has to match the one in LimitReached, or the last
    // frame could go unfilled.
    return options.seconds > 0.0 && clock != nullptr &&
           engine::Time::RealTimePrecise() + clock->FrameDelta() + 1e-9 >= options.seconds;
}

bool App::LimitReached() const {
    if (options.frames > 0 && engine::Time::FrameCount() >= options.frames) {
        return true;
    }
    // The game's clock, not its scaled time: a paused game (time scale 0) must still end the run.
    return options.seconds > 0.0 && engine::Time::RealTimePrecise() + 1e-9 >= options.seconds;
}

int App::Run() {
    bool screenshotRequested = false;
    while (!LimitReached()) {
        if (!options.headless && !PumpWindowEvents()) {
            break;
        }
        // FrameCount is the number of frames already run, so frame 5 is requested while the count
        // is still 4.
        const bool pictureFrame = !options.screenshotPath.empty() && options.screenshotFrame == engine::Time::FrameCount() + 1;
        if (pictureFrame) {
            renderSystem->RequestScreenshot(options.screenshotPath);
            screenshotRequested = true;
        }
        // Headless, only the pictures written are filled: the frame asked for, or else the last.
        const bool lastPicture = !options.screenshotPath.empty() && options.screenshotFrame == 0 && IsLastFrameNext();
        // The mark has to be set before world->Frame(), since BeginFrame consumes it.
        if (onDemand != nullptr && (pictureFrame || lastPicture || options.fillEveryFrame)) {
            onDemand->FillNextFrame();
        }
        world->Frame();
        if (!options.headless) {
            pacer.EndFrame(engine::Time::TargetFrameRate());
        }
    }
    if (options.screenshotPath.empty()) {
        return 0;
    }
    // A picture of another frame than the one asked for would pass for it.
    if (options.screenshotFrame > 0 && !screenshotRequested) {
        engine::Log::Error("the run ended after " + std::to_string(engine::Time::FrameCount()) +
                           " frames, before --screenshot-frame " + std::to_string(options.screenshotFrame) +
                           ": no picture written");
        return 1;
    }
    // The renderer logs why a picture could not be written; the run then fails.
    const bool saved = screenshotRequested ? renderSystem->LastScreenshotSaved() : renderer->SavePng(options.screenshotPath);
    // A named frame was requested during the run and only its result is read here; otherwise
    // SavePng writes the pixels now, which headless are those of the frame IsLastFrameNext picked
    // out.
    return saved ? 0 : 1;
}
