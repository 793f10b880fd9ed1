#pragma once

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/PerkManager.h"
#include "game/flow/LevelManager.h"
#include "tests/game/stage/IngameFixture.h"
#include "tests/game/stage/PerkOffer.h"

/// The real in-game scene with a finger on its canvas: pointer events at canvas points (the
/// 1080 × 1920 reference, y up) go through the UI as a tap would. Frames are 0.01 s of real
/// time, so timings read to a hundredth.
class PerkCardFixture {
public:
    PerkCardFixture() {
        game.world.Simulated()->SetFrameDelta(kFrame);
        game.world.AddSystem<engine::InputSystem>(game.world).State().SetSource(pointer);
        game.world.AddSystem<engine::UiSystem>(game.world);
        // The stage's fruit hold still: no fruit reaches the ground while a test runs.
        for (game::Enemy* fruit : game.Alive()) {
            fruit->fallSpeed = 0.0f;
        }
    }

    static constexpr double kFrame = 0.01;

    game::PerkManager& Perks() const { return *game::PerkManager::instance; }

    /// Fills the level bar and runs until its level-up; the real time then.
    double LevelUp() {
        game::LevelManager& bar = *game::LevelManager::instance;
        const float level = bar.currentLevel;
        bar.EXPAdd(bar.maxExp - bar.currentExp);
        game.RealSecondsUntil([&] { return bar.currentLevel > level; });
        return engine::Time::RealTimePrecise();
    }

    engine::Vector2 CentreOf(engine::SceneObject& object) const {
        game.world.GetSystem<engine::UiSystem>()->Layout();
        return object.GetComponent<engine::RectTransform>()->CanvasRect().Center();
    }
    /// A press and a release on the object, one frame each.
    void Tap(engine::SceneObject& object) {
        const engine::Vector2 screen = CentreOf(object) * 0.5f;
        pointer->Press(engine::Time::RealTimePrecise(), screen);
        game.world.Frame();
        pointer->Release(engine::Time::RealTimePrecise(), screen);
        game.world.Frame();
    }
    void Press(engine::SceneObject& object) {
        pointer->Press(engine::Time::RealTimePrecise(), CentreOf(object) * 0.5f);
        game.world.Frame();
    }
    void Release(engine::SceneObject& object) {
        pointer->Release(engine::Time::RealTimePrecise(), CentreOf(object) * 0.5f);
        game.world.Frame();
    }
    /// Runs frames until `seconds` of real time have passed since `start`.
    void RunUntilReal(double start, double seconds) {
        game.world.RunUntil([&] { return engine::Time::RealTimePrecise() - start >= seconds - 1e-9; });
    }
    std::string CardText(engine::SceneObject& card, const char* child) const {
        return card.FindDescendant(child)->GetComponent<engine::Text>()->text;
    }

    IngameFixture game;
    std::shared_ptr<engine::ScriptedInputSource> pointer = std::make_shared<engine::ScriptedInputSource>();
};
