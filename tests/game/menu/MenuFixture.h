#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/io/FileServices.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/content/BootScene.h"
#include "game/content/IngameScene.h"
#include "game/content/MenuScene.h"
#include "game/content/TitleScene.h"
#include "game/flow/SaveData.h"
#include "tests/engine/io/TempFolder.h"
#include "game/services/Setting.h"
#include "tests/game/stage/IngameFixture.h"

/// The game from a stored profile, with a finger on the screen: the save is written to a fresh
/// data folder, then `firstScene` is loaded and has its first frame. The pointer is a script
/// written frame by frame at canvas points (the 1080 × 1920 reference, y up).
class MenuFixture {
public:
    explicit MenuFixture(const game::SaveData& save, const char* firstScene = game::MenuScene::Name) {
        data.Write("playerData.json", engine::Json::WritePretty(save));
        world.AddSystem<engine::FileServices>(engine::AssetPaths::FromEnvironment(),
                                              engine::PersistentData(data.Path()));
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::HeadlessAudioBackend>());
        world.AddSystem<engine::InputSystem>(world).State().SetSource(pointer);
        world.AddSystem<engine::UiSystem>(world);
        world.AddSystem<engine::HttpClient>(engine::HttpSettings{1.0, 2.0});
        game::TitleScene::Register(world, IngameFixture::SharedSprites());
        game::BootScene::Register(world);
        game::MenuScene::Register(world, IngameFixture::SharedSprites());
        game::IngameScene::Register(world, IngameFixture::SharedSprites());
        world.LoadSceneNow(firstScene);
        // The bots aim through the camera at rest; the shake has tests of its own.
        game::Setting::instance->isShake = false;
        world.Frame();
    }

    engine::SceneObject* TryFind(const std::string& name) const {
        for (const auto& root : world.Roots()) {
            if (engine::SceneObject* found = root->FindDescendant(name)) {
                return found;
            }
        }
        return nullptr;
    }
    engine::SceneObject& Find(const std::string& name) const {
        if (engine::SceneObject* found = TryFind(name)) {
            return *found;
        }
        throw std::runtime_error("no object named " + name);
    }
    std::string Label(const std::string& name) const { return Find(name).GetComponent<engine::Text>()->text; }

    /// The canvas point at the centre of a UI object's rectangle, as laid out now.
    engine::Vector2 CentreOf(const std::string& name) const {
        world.GetSystem<engine::UiSystem>()->Layout();
        return Find(name).GetComponent<engine::RectTransform>()->CanvasRect().Center();
    }

    /// Each call hands its event to the next frame and runs that frame.
    void Press(engine::Vector2 canvasPoint) {
        finger = canvasPoint;
        pointer->Press(engine::Time::RealTimePrecise(), Screen(canvasPoint));
        world.Frame();
    }
    void MoveTo(engine::Vector2 canvasPoint) {
        finger = canvasPoint;
        pointer->Move(engine::Time::RealTimePrecise(), Screen(canvasPoint));
        world.Frame();
    }
    void Release() {
        pointer->Release(engine::Time::RealTimePrecise(), Screen(finger));
        world.Frame();
    }
    void Tap(const std::string& name) { Tap(Find(name)); }
    void Tap(const engine::SceneObject& object) {
        world.GetSystem<engine::UiSystem>()->Layout();
        Press(object.GetComponent<engine::RectTransform>()->CanvasRect().Center());
        Release();
    }
    void Frames(int count) { world.RunFrames(count); }
    /// Runs frames until `condition` holds, failing after a simulated minute.
    void Until(const std::function<bool()>& condition) {
        if (!world.RunUntil(condition, 3600)) {
            ADD_FAILURE() << "condition never held";
        }
    }

    static engine::Vector2 Screen(engine::Vector2 canvasPoint) { return canvasPoint * 0.5f; }

    TempFolder data;
    engine::LogCapture log;
    engine::World world;
    std::shared_ptr<engine::ScriptedInputSource> pointer = std::make_shared<engine::ScriptedInputSource>();
    engine::Vector2 finger;
};
