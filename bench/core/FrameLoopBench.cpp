// The frame loop's cost per behaviour callback against a bare loop of virtual calls over the
// same objects. Run both in one process and compare: the "per_call" counters give the ratio.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

constexpr int ObjectCount = 1000;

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

void EngineFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < ObjectCount; ++i) {
        engine::SceneObject& object = world.CreateObject("o");
        object.AddComponent<Spinner>();
        auto* counter = object.AddComponent<Counter>();
        counter->StartRoutine(Waiter());
    }
    world.Frame();
    for (auto _ : state) {
        world.Frame();
    }
    const double calls = static_cast<double>(state.iterations()) * ObjectCount * 2;
    state.counters["per_call"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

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

void BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Virtual>> objects;
    for (int i = 0; i < ObjectCount; ++i) {
        objects.push_back(std::make_unique<SpinnerV>());
        objects.push_back(std::make_unique<CounterV>());
    }
    for (auto _ : state) {
        for (auto& object : objects) {
            object->Tick();
        }
        benchmark::ClobberMemory();
    }
    const double calls = static_cast<double>(state.iterations()) * ObjectCount * 2;
    state.counters["per_call"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(EngineFrame);
BENCHMARK(BareVirtualLoop);

}  // namespace

BENCHMARK_MAIN();
