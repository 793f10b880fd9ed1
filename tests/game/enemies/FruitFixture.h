#pragma once

#include <limits>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyFactory.h"
#include "game/flow/LevelManager.h"
#include "game/combat/EnemyType.h"
#include "game/services/Setting.h"
#include "tests/game/stage/IngameFixture.h"

/// The real in-game scene with its first stage cleared out of the way, so a test places the
/// fruit it needs and watches what the scene's pools, counters and panels make of it.
class FruitFixture : public IngameFixture {
public:
    explicit FruitFixture(game::Chapter chapter = game::Chapter::Chapter1, Tutorial tutorial = Tutorial::Skipped)
        : IngameFixture(chapter, {}, game::BootScene::Name, tutorial) {
        game::Setting::instance->isShake = true;
        // A level-up would pause the run for a perk choice; these kills never fill the bar.
        game::LevelManager::instance->maxExp = std::numeric_limits<float>::max();
        // The stage's own fruit stay in the list, far above reach, so that no kill of a test's
        // fruit clears the stage.
        for (game::Enemy* enemy : Alive()) {
            enemy->isMoveStop = true;
            enemy->GetTransform().SetPosition({enemy->GetTransform().Position().x, 40.0f, 0.0f});
        }
    }

    /// A fruit of `type` from its pool at (x, y), enabled there.
    game::Enemy& Spawn(game::EnemyType type, float x = 0.0f, float y = 2.0f) {
        return *Stage().enemyFactory->CreateEnemy(type, {x, y, 0.0f}, 0.0f);
    }

    /// A fruit already in reach: spawned below its attackable height and through one frame.
    game::Enemy& InReach(game::EnemyType type, float x = 0.0f) {
        game::Enemy& enemy = Spawn(type, x, 2.0f);
        world.Frame();
        return enemy;
    }

    /// Objects of a pool that are out in the scene now (copies are named "<tag>(Clone)").
    int Out(const std::string& tag) const {
        int count = 0;
        const std::string name = tag + "(Clone)";
        for (const auto& root : world.Roots()) {
            root->ForEachInTree([&](engine::SceneObject& object) {
                if (object.Name() == name && object.IsActiveInScene()) {
                    ++count;
                }
            });
        }
        return count;
    }

    /// Sliced-sprite pieces out now (the spawner names them "Cut_0" to "Cut_7").
    int Pieces() const {
        int count = 0;
        for (const auto& root : world.Roots()) {
            root->ForEachInTree([&](engine::SceneObject& object) {
                if (object.Name().starts_with("Cut_") && object.IsActiveInScene()) {
                    ++count;
                }
            });
        }
        return count;
    }

    void RunScaledSeconds(double seconds) {
        const double end = engine::Time::NowPrecise() + seconds;
        world.RunUntil([&] { return engine::Time::NowPrecise() >= end - 1e-9; });
    }
};
