// The frame of an Infinity Mode screen at its fullest (see InfinityScreen.h): 6,000 frames (100 s
// at 60 frames per second) run headless on the simulated clock. The headline is the frame the app
// runs, the scene and the UI's canvases drawn to a null renderer, with 50 fruit; the same frame
// over 10 to 400 fruit gives the curve of cost against the crowd; the game and physics alone and
// the scene without the UI show the shares. Each frame is timed on its own; the median and the
// worst are reported against the 16.7 ms one frame may take, and every scene object that exists
// at the end but did not after frame 600 is counted as created during play (the pools should
// carry it all). A line cast across the field inside the same scene, once after every frame,
// gives the cost of a query that must first see the bodies that moved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/StageManager.h"
#include "tests/game/stage/InfinityScreen.h"

namespace {

constexpr int Frames = 6000;
constexpr int WarmUpFrames = 600;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

using Clock = std::chrono::steady_clock;

std::filesystem::path FreshDataFolder() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "slashfall-infinity-bench";
    std::filesystem::remove_all(data);
    return data;
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void InfinityScreen(benchmark::State& state) {
    const std::filesystem::path data = FreshDataFolder();
    engine::Log::SetConsoleEnabled(false);
    engine::Random::Seed(1);
    const auto drawn = static_cast<game::InfinityScreen::Drawn>(state.range(0));
    const int fruit = static_cast<int>(state.range(1));
    std::vector<double> frameSeconds;
    int createdAfterWarmUp = 0;
    bool landed = false;
    bool stoodStill = false;
    for (auto _ : state) {
        game::InfinityScreen screen(engine::AssetPaths(SLASHFALL_BUILT_ASSETS), data, fruit, drawn);
        frameSeconds.clear();
        frameSeconds.reserve(Frames);
        int objectsAfterWarmUp = 0;
        for (int frame = 0; frame < Frames; ++frame) {
            const auto start = Clock::now();
            screen.Frame(frame);
            frameSeconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            if (frame + 1 == WarmUpFrames) {
                objectsAfterWarmUp = screen.SceneObjects();
            }
        }
        createdAfterWarmUp = screen.SceneObjects() - objectsAfterWarmUp;
        landed = game::StageManager::instance->isGameOver;
        stoodStill = engine::Time::TimeScale() == 0.0f;
        double total = 0.0;
        for (const double seconds : frameSeconds) {
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    if (landed) {
        state.SkipWithError("a fruit reached the ground: the screen did not hold");
    } else if (stoodStill) {
        state.SkipWithError("the game was paused: the screen measured no play");
    }
    // The first lives of pooled objects (their creation calls) fall in the warm-up.
    const double worstAfterWarmUp = *std::max_element(frameSeconds.begin() + WarmUpFrames, frameSeconds.end());
    const double median = Median(frameSeconds);
    const double worst = *std::max_element(frameSeconds.begin(), frameSeconds.end());
    state.counters["median_us"] = 1e6 * median;
    state.counters["worst_us"] = 1e6 * worst;
    state.counters["median_budget_pct"] = 100.0 * median / FrameBudgetSeconds;
    state.counters["worst_after_600_budget_pct"] = 100.0 * worstAfterWarmUp / FrameBudgetSeconds;
    state.counters["created_after_600"] = createdAfterWarmUp;
    std::filesystem::remove_all(data);
}

// The headline first: the app's frame with 50 fruit; then the curve; then the shares at 50.
BENCHMARK(InfinityScreen)
    ->ArgNames({"drawn", "fruit"})
    ->Args({2, 50})
    ->Args({2, 10})
    ->Args({2, 100})
    ->Args({2, 200})
    ->Args({2, 400})
    ->Args({0, 50})
    ->Args({1, 50})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void InGameLineCast(benchmark::State& state) {
    const std::filesystem::path data = FreshDataFolder();
    engine::Log::SetConsoleEnabled(false);
    engine::Random::Seed(1);
    game::InfinityScreen screen(engine::AssetPaths(SLASHFALL_BUILT_ASSETS), data, 50, game::InfinityScreen::Drawn::SceneAndUi);
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        screen.Frame(frame);
    }
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(screen.world);
    std::vector<double> castSeconds;
    std::size_t hits = 0;
    int frame = WarmUpFrames;
    for (auto _ : state) {
        screen.Frame(frame++);
        const auto start = Clock::now();
        hits += physics.LineCastAll({-3.0f, 1.0f}, {3.0f, 1.5f}).size();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        castSeconds.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["median_us"] = 1e6 * Median(castSeconds);
    state.counters["hits_per_cast"] = static_cast<double>(hits) / static_cast<double>(castSeconds.size());
    std::filesystem::remove_all(data);
}

BENCHMARK(InGameLineCast)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
