// A line cast through 50 colliders against raw Box2D ray casts over the same fixtures, in one
// run; the closing line prints the engine's median time over Box2D's (aim: at most 1.5).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int ColliderCount = 50;
const engine::Vector2 From{-1.0f, 0.0f};
const engine::Vector2 To{static_cast<float>(ColliderCount) + 1.0f, 0.0f};

// 50 static circles in a row on the cast's path.
struct Row {
    engine::World world{std::make_unique<engine::SimulatedClock>(0.02)};
    engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();

    Row() {
        for (int i = 0; i < ColliderCount; ++i) {
            engine::SceneObject& object = world.CreateObject("circle");
            object.GetTransform().SetPosition({static_cast<float>(i), 0.0f});
            object.AddComponent<engine::CircleCollider>()->SetRadius(0.4f);
        }
        world.Frame();
    }
};

void EngineLineCastAll(benchmark::State& state) {
    Row row;
    std::size_t hits = 0;
    for (auto _ : state) {
        const std::vector<engine::RaycastHit> found = row.physics.LineCastAll(From, To);
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}

struct Hit {
    b2Fixture* fixture;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
};

class CollectAll final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        return 1.0f;
    }
    std::vector<Hit> hits;
};

void RawBox2DRayCast(benchmark::State& state) {
    Row row;
    std::size_t hits = 0;
    for (auto _ : state) {
        CollectAll callback;
        row.physics.Box2D().RayCast(&callback, {From.x, From.y}, {To.x, To.y});
        hits = callback.hits.size();
        benchmark::DoNotOptimize(callback.hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}

BENCHMARK(EngineLineCastAll);
BENCHMARK(RawBox2DRayCast);

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    // Interleaved repetitions so that load from elsewhere on the machine falls on both sides;
    // flags given on the command line come later and win.
    std::vector<char*> arguments{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults) {
        arguments.push_back(flag.data());
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto engine = reporter.times.find("EngineLineCastAll");
    const auto raw = reporter.times.find("RawBox2DRayCast");
    if (engine != reporter.times.end() && raw != reporter.times.end() && raw->second > 0.0) {
        std::printf("line cast through %d colliders: engine / raw Box2D = %.2f\n", ColliderCount, engine->second / raw->second);
    }
    benchmark::Shutdown();
    return 0;
}
