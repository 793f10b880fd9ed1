// An Infinity Mode screen at its fullest: 50 plain fruit falling in the real in-game scene, the
// lowest one killed every sixth frame (10 a second) after two glancing hits and three cuts, so
// every death throws eight pieces, three EXP orbs, five coins and damage numbers. 6,000 frames
// (100 s at 60 frames per second) run headless on the simulated clock, once without drawing (the
// game's and the physics' share), once with the scene drawn to a null renderer (adding the draw
// walk) and once with the UI's canvases drawn over it too, as the app draws a frame.
// Each frame is timed on its own; the median and the worst are reported against the 16.7 ms one
// frame may take, and every scene object that exists at the end but did not after frame 600 is
// counted as created during play (the pools should carry it all).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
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
#include "game/flow/StageManager.h"

namespace {

constexpr int Frames = 6000;
constexpr int WarmUpFrames = 600;
constexpr int Fruit = 50;
constexpr int FramesPerKill = 6;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

using game::EnemyType;

constexpr std::array<EnemyType, 7> kPlainKinds = {EnemyType::Apple,  EnemyType::Banana,        EnemyType::GoldApple,
                                                  EnemyType::MiniApple, EnemyType::Melon, EnemyType::AbocadoLength,
                                                  EnemyType::AbocadoWidth};

int SceneObjects(const engine::World& world) {
    int count = 0;
    for (const auto& root : world.Roots()) {
        root->ForEachInTree([&](engine::SceneObject&) { ++count; });
    }
    return count;
}

// A slash across the fruit that the kind takes: the long avocado only from above or below.
float SlashAngleFor(const game::Enemy& enemy) {
    return enemy.GetObject().Name().starts_with("AbocadoLength") ? 0.0f : 90.0f;
}

class Screen {
public:
    Screen(const std::filesystem::path& data, int drawn) {
        world.AddSystem<engine::FileServices>(engine::AssetPaths(SLASHFALL_BUILT_ASSETS), engine::PersistentData(data));
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::HeadlessAudioBackend>());
        if (drawn >= 1) {
            world.AddSystem<engine::RenderSystem>(world, renderer);
        }
        if (drawn >= 2) {
            world.AddSystem<engine::UiSystem>(world, &renderer);
        }
        game::IngameScene::Register(world);
        world.RegisterScene("Boot", [](engine::World& target) { game::PersistentServices::Build(target); });
        world.LoadSceneNow("Boot");
        game::ChapterManager::instance->currentChapter = game::Chapter::InfinityMode;
        world.RunFrames(2);
        for (int i = 0; i < Fruit; ++i) {
            Add(-2.0f + 7.0f * static_cast<float>(i) / Fruit);
        }
    }

    /// One frame of play: every sixth frame the lowest fruit in reach takes its hits and dies,
    /// and a new one starts at the top.
    void Frame(int frame) {
        if (frame % FramesPerKill == 0) {
            KillLowest();
        }
        world.Frame();
    }

    engine::World world;

private:
    void Add(float y) {
        const EnemyType kind = kPlainKinds[static_cast<std::size_t>(engine::Random::Range(0, 7))];
        const float x = engine::Random::Range(-2.4f, 2.4f);
        if (game::Enemy* enemy = game::StageManager::instance->enemyFactory->CreateEnemy(kind, {x, y, 0.0f}, 0.0f)) {
            alive.push_back(enemy);
        }
    }

    void KillLowest() {
        std::erase_if(alive, [](const engine::Handle<game::Enemy>& enemy) {
            return !enemy || !enemy->GetObject().IsActiveSelf() || enemy->IsDead();
        });
        auto lowest = std::min_element(alive.begin(), alive.end(), [](const auto& a, const auto& b) {
            return a->GetTransform().Position().y < b->GetTransform().Position().y;
        });
        if (lowest != alive.end() && (*lowest)->isAttackable) {
            game::Enemy& enemy = **lowest;
            const engine::Vector3 at = enemy.GetTransform().Position();
            for (int cut = 0; cut < 3; ++cut) {
                enemy.RegisterCut({0.1f * static_cast<float>(cut), 0.0f}, {0.3f * static_cast<float>(cut), 1.0f});
            }
            const float angle = SlashAngleFor(enemy);
            enemy.TakeDamage(0.4f, at, angle, false, 0.02f);
            enemy.TakeDamage(0.4f, at, angle, true, 0.02f);
            enemy.TakeDamage(enemy.currentHP, at, angle, false, 0.02f);
        }
        while (static_cast<int>(alive.size()) < Fruit) {
            Add(engine::Random::Range(5.0f, 6.5f));
        }
    }

    engine::NullRenderer renderer;
    std::vector<engine::Handle<game::Enemy>> alive;
};

void InfinityScreen(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "slashfall-infinity-bench";
    std::filesystem::remove_all(data);
    engine::Log::SetConsoleEnabled(false);
    engine::Random::Seed(1);
    std::vector<double> frameSeconds;
    int createdAfterWarmUp = 0;
    int landed = 0;
    for (auto _ : state) {
        Screen screen(data, static_cast<int>(state.range(0)));
        frameSeconds.clear();
        frameSeconds.reserve(Frames);
        int objectsAfterWarmUp = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            screen.Frame(frame);
            frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (frame + 1 == WarmUpFrames) {
                objectsAfterWarmUp = SceneObjects(screen.world);
            }
        }
        createdAfterWarmUp = SceneObjects(screen.world) - objectsAfterWarmUp;
        landed = game::StageManager::instance->isGameOver ? 1 : 0;
        double total = 0.0;
        for (const double seconds : frameSeconds) {
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    if (landed != 0) {
        state.SkipWithError("a fruit reached the ground: the screen did not hold");
    }
    // The first lives of pooled objects (their creation calls) fall in the warm-up.
    const double worstAfterWarmUp = *std::max_element(frameSeconds.begin() + WarmUpFrames, frameSeconds.end());
    std::sort(frameSeconds.begin(), frameSeconds.end());
    const double median = frameSeconds[frameSeconds.size() / 2];
    const double worst = frameSeconds.back();
    state.counters["median_us"] = 1e6 * median;
    state.counters["worst_us"] = 1e6 * worst;
    state.counters["median_budget_pct"] = 100.0 * median / FrameBudgetSeconds;
    state.counters["worst_budget_pct"] = 100.0 * worst / FrameBudgetSeconds;
    state.counters["worst_after_600_budget_pct"] = 100.0 * worstAfterWarmUp / FrameBudgetSeconds;
    state.counters["created_after_600"] = createdAfterWarmUp;
    std::filesystem::remove_all(data);
}

BENCHMARK(InfinityScreen)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
