#pragma once

// An Infinity Mode screen at its fullest, shared by the frame-cost benchmark and the test that
// the engine's caches change no result: plain fruit falling in the real in-game scene, the lowest
// one killed every sixth frame (10 a second) after two glancing hits and three cuts, so every
// death throws eight pieces, three EXP orbs, five coins and damage numbers, and a new fruit
// starts at the top. The EXP bar never fills: a level-up's card offer pauses the game until a
// card is taken, and at this kill rate it would come every few seconds, so the screen would
// measure a paused game with its effects frozen in flight instead of play.

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyFactory.h"
#include "game/combat/EnemyType.h"
#include "game/content/IngameScene.h"
#include "game/content/PersistentServices.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/StageManager.h"
#include "game/services/ObjectPool.h"

namespace game {

class InfinityScreen {
public:
    /// How much of the app's frame runs: the game and the physics only, the scene drawn to a null
    /// renderer too, or the UI's canvases drawn over it as well (the frame the app runs).
    enum class Drawn { Nothing = 0, Scene = 1, SceneAndUi = 2 };

    InfinityScreen(const engine::AssetPaths& assets, const std::filesystem::path& data, int fruitCount, Drawn drawn,
                   bool caches = true)
        : fruit(fruitCount) {
        world.SetCachesEnabled(caches);
        world.AddSystem<engine::FileServices>(assets, engine::PersistentData(data));
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::HeadlessAudioBackend>());
        if (drawn != Drawn::Nothing) {
            world.AddSystem<engine::RenderSystem>(world, renderer);
        }
        if (drawn == Drawn::SceneAndUi) {
            world.AddSystem<engine::UiSystem>(world, &renderer);
        }
        IngameScene::Register(world);
        world.RegisterScene("Boot", [](engine::World& target) { PersistentServices::Build(target); });
        world.LoadSceneNow("Boot");
        ChapterManager::instance->currentChapter = Chapter::InfinityMode;
        world.RunFrames(2);
        LevelManager::instance->maxExp = std::numeric_limits<float>::max();
        // The screen's fruit are the stage's crowd: its own spawns wait while the crowd is full.
        StageManager::instance->infinityMaxAliveEnemies = fruit;
        ReserveFruit();
        for (int i = 0; i < fruit; ++i) {
            Add(-2.0f + 7.0f * static_cast<float>(i) / static_cast<float>(fruit));
        }
    }

    /// One frame of play: every sixth frame the lowest fruit in reach takes its hits and dies.
    void Frame(int frame) {
        if (frame % FramesPerKill == 0) {
            KillLowest();
        }
        world.Frame();
    }

    /// Every scene object, active or not.
    int SceneObjects() const {
        int count = 0;
        for (const auto& root : world.Roots()) {
            root->ForEachInTree([&](engine::SceneObject&) { ++count; });
        }
        return count;
    }

    static constexpr int FramesPerKill = 6;
    engine::World world;

private:
    // A fruit lives about as long as the crowd takes to be cut down at the fixed kill rate (a
    // tenth of a second a fruit), so the fall follows the crowd's size: 50 fall at their own
    // speed, a larger crowd slower in proportion, so each fruit falls about as far before it is
    // cut, well clear of the ground; a smaller one up to twice as fast, so each new fruit still
    // comes within reach of the blade before its turn.
    static constexpr float CrowdFallScale = 50.0f;
    // Far above the field, where a fruit taken only to fill its pool touches nothing.
    static constexpr float ReserveY = 100.0f;

    static constexpr std::array<EnemyType, 7> PlainKinds = {EnemyType::Apple,     EnemyType::Banana, EnemyType::GoldApple,
                                                            EnemyType::MiniApple, EnemyType::Melon,  EnemyType::AbocadoLength,
                                                            EnemyType::AbocadoWidth};

    // A slash across the fruit that the kind takes: the long avocado only from above or below.
    static float SlashAngleFor(const Enemy& enemy) {
        return enemy.GetObject().Name().starts_with("AbocadoLength") ? 0.0f : 90.0f;
    }

    // The fruit pools are sized for a screen of 50; a larger crowd has them hold their share of
    // it, with room for the mix to drift, before play, as a stage that keeps it alive needs.
    void ReserveFruit() {
        const int each = fruit / 3;
        for (const EnemyType kind : PlainKinds) {
            std::vector<engine::SceneObject*> taken;
            for (int i = 0; i < each; ++i) {
                taken.push_back(ObjectPool::SpawnFromPool(ToString(kind), {0.0f, ReserveY, 0.0f}));
            }
            for (engine::SceneObject* object : taken) {
                ObjectPool::ReturnToPool(ToString(kind), *object);
            }
        }
    }

    void Add(float y) {
        const EnemyType kind = PlainKinds[static_cast<std::size_t>(engine::Random::Range(0, 7))];
        const float x = engine::Random::Range(-2.4f, 2.4f);
        if (Enemy* enemy = StageManager::instance->enemyFactory->CreateEnemy(kind, {x, y, 0.0f}, 0.0f)) {
            enemy->fallSpeed *= std::min(2.0f, CrowdFallScale / static_cast<float>(fruit));
            StageManager::instance->aliveEnemies.emplace_back(enemy);
            alive.push_back(enemy);
        }
    }

    void KillLowest() {
        std::erase_if(alive, [](const engine::Handle<Enemy>& enemy) {
            return !enemy || !enemy->GetObject().IsActiveSelf() || enemy->IsDead();
        });
        auto lowest = std::min_element(alive.begin(), alive.end(), [](const auto& a, const auto& b) {
            return a->GetTransform().Position().y < b->GetTransform().Position().y;
        });
        if (lowest != alive.end() && (*lowest)->isAttackable) {
            Enemy& enemy = **lowest;
            const engine::Vector3 at = enemy.GetTransform().Position();
            for (int cut = 0; cut < 3; ++cut) {
                enemy.RegisterCut({0.1f * static_cast<float>(cut), 0.0f}, {0.3f * static_cast<float>(cut), 1.0f});
            }
            const float angle = SlashAngleFor(enemy);
            enemy.TakeDamage(0.4f, at, angle, false, 0.02f);
            enemy.TakeDamage(0.4f, at, angle, true, 0.02f);
            enemy.TakeDamage(enemy.currentHP, at, angle, false, 0.02f);
        }
        while (static_cast<int>(alive.size()) < fruit) {
            Add(engine::Random::Range(5.0f, 6.5f));
        }
    }

    int fruit;
    engine::NullRenderer renderer;
    std::vector<engine::Handle<Enemy>> alive;
};

}  // namespace game
