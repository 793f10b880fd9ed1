// What the object pool saves: a spawn/return pair against making and destroying a copy of the
// same template. Both run batches of 100 followed by one frame (which is where a destroy takes
// effect), on the game's own "AudioObject" and "DamageText" templates and on a bare object
// (what the pool itself costs). Compare "per_pair".
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/content/IngamePools.h"
#include "game/flow/ObjectPool.h"

namespace {

constexpr int Batch = 100;
const char* const Templates[] = {"AudioObject", "DamageText", "Bare"};

void RegisterTemplates(engine::World& world) {
    game::IngamePools::RegisterTemplates(world);
    world.RegisterTemplate("Bare", [](engine::SceneObject&) {});
}

void Report(benchmark::State& state) {
    state.counters["per_pair"] = benchmark::Counter(static_cast<double>(state.iterations()) * Batch,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void SpawnAndReturn(benchmark::State& state) {
    const std::string tag = Templates[state.range(0)];
    engine::World world;
    RegisterTemplates(world);
    engine::SceneObject& holder = world.CreateObject("ObjectPool");
    holder.SetActive(false);
    game::Pool pool;
    pool.poolName = tag;
    pool.poolObject = tag;
    pool.poolCount = Batch;
    holder.AddComponent<game::ObjectPool>()->poolList.push_back(pool);
    holder.SetActive(true);
    std::vector<engine::SceneObject*> spawned(Batch);
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) {
            spawned[i] = game::ObjectPool::SpawnFromPool(tag, {static_cast<float>(i), 1.0f});
        }
        for (engine::SceneObject* object : spawned) {
            game::ObjectPool::ReturnToPool(tag, *object);
        }
        world.Frame();
    }
    state.SetLabel(tag);
    Report(state);
}

void ConstructAndDestroy(benchmark::State& state) {
    const std::string tag = Templates[state.range(0)];
    engine::World world;
    RegisterTemplates(world);
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) {
            engine::SceneObject* copy = world.Instantiate(tag, {static_cast<float>(i), 1.0f}, 0.0f);
            world.Destroy(*copy);
        }
        world.Frame();
    }
    state.SetLabel(tag);
    Report(state);
}

BENCHMARK(SpawnAndReturn)->DenseRange(0, 2);
BENCHMARK(ConstructAndDestroy)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
