// The frame loop's cost per behaviour callback (1,000 objects of two behaviours, 1,000 waiting
// routines) against a bare loop of virtual calls over the same number of objects. The last
// benchmark runs both in turn in every iteration and reports the ratio of their medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

constexpr int ObjectCount = 1000;
constexpr double CallsPerFrame = ObjectCount * 2;

class Spinner : public engine::Component {
public:
    void OnFrame() override { angle += 1.0f; }
    float angle = 0.0f;
};

class Counter : public engine::Component {
public:
    void OnFrame() override { ++frames; }
    int frames = 0;
};

engine::Routine Waiter() {
    while (true) {
        co_await engine::WaitSeconds(1000.0f);
    }
}

// The world: every object has both behaviours, and one of them waits in a routine.
struct EngineScene {
    engine::World world;

    EngineScene() {
        for (int i = 0; i < ObjectCount; ++i) {
            engine::SceneObject& object = world.CreateObject("o");
            object.AddComponent<Spinner>();
            object.AddComponent<Counter>()->StartRoutine(Waiter());
        }
        world.Frame();
    }
    void Frame() { world.Frame(); }
};

// The baseline: the same two virtual calls per object with nothing around them.
struct Virtual {
    virtual ~Virtual() = default;
    virtual void Tick() = 0;
};
struct SpinnerV : Virtual {
    void Tick() override { angle += 1.0f; }
    float angle = 0.0f;
};
struct CounterV : Virtual {
    void Tick() override { ++frames; }
    int frames = 0;
};

struct BareLoop {
    std::vector<std::unique_ptr<Virtual>> objects;

    BareLoop() {
        for (int i = 0; i < ObjectCount; ++i) {
            objects.push_back(std::make_unique<SpinnerV>());
            objects.push_back(std::make_unique<CounterV>());
        }
    }
    void Frame() {
        for (auto& object : objects) {
            object->Tick();
        }
        benchmark::ClobberMemory();
    }
};

void SetPerCall(benchmark::State& state) {
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * CallsPerFrame,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EngineFrame(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state) {
        scene.Frame();
    }
    SetPerCall(state);
}

void BareVirtualLoop(benchmark::State& state) {
    BareLoop loop;
    for (auto _ : state) {
        loop.Frame();
    }
    SetPerCall(state);
}

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void EngineOverBareLoop(benchmark::State& state) {
    EngineScene scene;
    BareLoop loop;
    std::vector<double> engine;
    std::vector<double> bare;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.Frame();
        const auto middle = Clock::now();
        loop.Frame();
        const auto end = Clock::now();
        engine.push_back(std::chrono::duration<double, std::nano>(middle - start).count());
        bare.push_back(std::chrono::duration<double, std::nano>(end - middle).count());
    }
    state.counters["engine_ns_per_call"] = Median(engine) / CallsPerFrame;
    state.counters["bare_ns_per_call"] = Median(bare) / CallsPerFrame;
    state.counters["ratio"] = Median(engine) / Median(bare);
}

BENCHMARK(EngineFrame);
BENCHMARK(BareVirtualLoop);
BENCHMARK(EngineOverBareLoop)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
