#pragma once

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "game/combat/Coconut.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Player.h"
#include "game/combat/Swipe.h"
#include "tests/game/stage/IngameFixture.h"

/// The real in-game scene of a first start, with a finger: pointer events are fed to the scene's
/// input as a script written frame by frame, at world points turned into screen pixels by the
/// camera at rest. Frames are 0.02 s of real time, so the 0.05 s cooldown never falls on a frame.
class SwipeFixture {
public:
    explicit SwipeFixture(IngameFixture::Tutorial tutorial = IngameFixture::Tutorial::Skipped)
        : game(game::Chapter::Chapter1, {}, game::BootScene::Name, tutorial) {
        game.world.Simulated()->SetFrameDelta(kFrame);
        game.world.AddSystem<engine::InputSystem>(game.world).State().SetSource(pointer);
        camera = engine::Camera::Main(game.world);
    }

    static constexpr double kFrame = 0.02;

    game::Swipe& Swipe() const { return *game::PerkManager::instance->swipe; }
    game::Player& Avatar() const { return *Swipe().player; }

    /// The stage's fruits, held still far above the field: tests place the ones they use. Its
    /// coconut links nothing here, so that the fruits placed beside it take their hits.
    std::vector<game::Enemy*> ParkFruits() {
        std::vector<game::Enemy*> fruits = game.Alive();
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            if (auto* coconut = dynamic_cast<game::Coconut*>(fruits[i])) {
                coconut->enemyLayer = 0;
            }
            fruits[i]->fallSpeed = 0.0f;
            fruits[i]->rotationSpeed = 0.0f;
            fruits[i]->GetTransform().SetPosition({-2.0f + static_cast<float>(i), 30.0f, 0.0f});
        }
        return fruits;
    }
    /// Fruit `index` of the stage, still, at `at`, with `hp` hit points.
    game::Enemy& Place(std::size_t index, engine::Vector2 at, float hp = 100.0f) {
        if (parked.empty()) {
            parked = ParkFruits();
        }
        game::Enemy& fruit = *parked.at(index);
        fruit.GetTransform().SetPosition({at.x, at.y, 0.0f});
        fruit.currentHP = hp;
        return fruit;
    }

    engine::Vector2 Screen(engine::Vector2 world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {screen.x, screen.y};
    }
    /// Each call below hands its event to the next frame and runs that frame.
    void Press(engine::Vector2 at) {
        finger = at;
        pointer->Press(engine::Time::RealTimePrecise(), Screen(at));
        game.world.Frame();
    }
    void MoveTo(engine::Vector2 at) {
        finger = at;
        pointer->Move(engine::Time::RealTimePrecise(), Screen(at));
        game.world.Frame();
    }
    void Release() {
        pointer->Release(engine::Time::RealTimePrecise(), Screen(finger));
        game.world.Frame();
    }
    /// A stroke through the points, one frame each after the press, then the release.
    void Stroke(const std::vector<engine::Vector2>& points) {
        Press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) {
            MoveTo(points[i]);
        }
        Release();
    }
    void Frames(int count) { game.world.RunFrames(count); }

    IngameFixture game;
    std::shared_ptr<engine::ScriptedInputSource> pointer = std::make_shared<engine::ScriptedInputSource>();
    engine::Camera* camera = nullptr;
    engine::Vector2 finger;
    std::vector<game::Enemy*> parked;
};
