// A crowded stage: loading the 30 enemies of Chapter3's last stage into the real in-game scene,
// then 600 frames (10 s at 60 frames per second) of them falling. Reported per frame and as a
// share of the 16.7 ms that one frame may take at 60 frames per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/IngameScene.h"
#include "game/content/PersistentServices.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/StageManager.h"

namespace {

constexpr int Frames = 600;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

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
        world.RegisterScene("Boot", [](engine::World& target) { game::PersistentServices::Build(target); });
        world.LoadSceneNow("Boot");
        game::ChapterManager::instance->currentChapter = game::Chapter::Chapter3;
        world.RunFrames(2);
        game::StageManager& stage = *game::StageManager::instance;
        stage.currentStage = 14;

        const auto start = std::chrono::steady_clock::now();
        stage.LoadStage(14);
        const auto loaded = std::chrono::steady_clock::now();
        world.RunFrames(Frames);
        const auto end = std::chrono::steady_clock::now();

        if (stage.totalEnemyCount != 30) {
            state.SkipWithError("the stage did not spawn 30 enemies");
            break;
        }
        loadSeconds += std::chrono::duration<double>(loaded - start).count();
        frameSeconds += std::chrono::duration<double>(end - loaded).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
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
