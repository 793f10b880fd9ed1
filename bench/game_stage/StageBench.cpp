// A crowded stage: loading the 30 enemies of Chapter3's last stage into the real in-game scene,
// then 600 frames (10 s at 60 frames per second) of them falling. Reported per frame and as a
// share of the 16.7 ms that one frame may take at 60 frames per second.
//
// The enemies are lifted after the load so that all 30 fall through every one of the 600
// frames: at their file heights the first would reach the ground after about 6 s, and the game
// over would slow and then stop time for the rest of the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Enemy.h"
#include "game/content/BootScene.h"
#include "game/content/IngameScene.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/StageManager.h"

namespace {

constexpr int Frames = 600;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;
// Enough height that the fastest kind of the stage (1.4 units a second) stays clear of the
// ground for the 10 s of the run.
constexpr float Lift = 6.0f;

void ThirtyEnemyStage(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "slashfall-stage-bench";
    std::filesystem::remove_all(data);
    engine::Log::SetConsoleEnabled(false);
    double loadSeconds = 0.0;
    double frameSeconds = 0.0;
    for (auto _ : state) {
        engine::World world;
        world.AddSystem<engine::FileServices>(engine::AssetPaths(SLASHFALL_BUILT_ASSETS), engine::PersistentData(data));
        world.AddSystem<engine::PhysicsWorld>();
        game::IngameScene::Register(world);
        game::BootScene::Register(world);
        world.LoadSceneNow(game::BootScene::Name);
        game::ChapterManager::instance->currentChapter = game::Chapter::Chapter3;
        world.RunFrames(2);
        game::StageManager& stage = *game::StageManager::instance;
        stage.currentStage = 14;

        const auto start = std::chrono::steady_clock::now();
        stage.LoadStage(14);
        const auto loaded = std::chrono::steady_clock::now();
        for (const auto& enemy : stage.aliveEnemies) {
            engine::Transform& place = enemy->GetTransform();
            place.SetPosition(place.Position() + engine::Vector3{0.0f, Lift, 0.0f});
        }
        const auto lifted = std::chrono::steady_clock::now();
        world.RunFrames(Frames);
        const auto end = std::chrono::steady_clock::now();

        if (stage.totalEnemyCount != 30 || stage.aliveEnemies.size() != 30 || stage.isGameOver) {
            state.SkipWithError("the 30 enemies did not all fall through the run");
            break;
        }
        loadSeconds += std::chrono::duration<double>(loaded - start).count();
        frameSeconds += std::chrono::duration<double>(end - lifted).count();
        state.SetIterationTime(std::chrono::duration<double>((loaded - start) + (end - lifted)).count());
    }
    const double runs = static_cast<double>(state.iterations());
    const double perFrame = frameSeconds / (runs * Frames);
    state.counters["load_ms"] = 1000.0 * loadSeconds / runs;
    state.counters["frame_us"] = 1e6 * perFrame;
    state.counters["budget_pct"] = 100.0 * perFrame / FrameBudgetSeconds;
    std::filesystem::remove_all(data);
}

BENCHMARK(ThirtyEnemyStage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
