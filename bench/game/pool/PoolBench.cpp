// What the object pool saves: for one template, a spawn/return pair against making and
// destroying a copy, both timed in the same iteration so that the ratio does not drift with the
// machine's load. Each half runs a batch of 100 and then one frame (which is where a destroy
// takes effect). Templates: an enemy (sprite, kinematic body, trigger collider, enemy record),
// the sound voice, a self-returning damage label and a bare object (what the pool itself costs).
// Compare "ratio" (construct/destroy time over spawn/return time; aim: 20 or more).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteCache.h"
#include "game/content/EffectTemplates.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/IngamePools.h"
#include "game/services/ObjectPool.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Batch = 100;
const char* const Templates[] = {"Apple", "AudioObject", "DamageText", "Bare"};

class PoolBench {
public:
    explicit PoolBench(const std::string& tag) : tag(tag), spawned(Batch) {
        world.AddSystem<engine::FileServices>(engine::AssetPaths(SLASHFALL_BUILT_ASSETS),
                                              engine::PersistentData(std::filesystem::temp_directory_path()));
        world.AddSystem<engine::PhysicsWorld>();
        const std::string spritesFolder = engine::FileServices::In(world).Assets().SpritesFolder().string();
        const auto sprites = std::make_shared<engine::SpriteCache>(spritesFolder);
        game::EnemyTemplates::Register(world, sprites);
        game::EffectTemplates::Register(world, sprites);
        game::IngamePools::RegisterTemplates(world);
        world.RegisterTemplate("Bare", [](engine::SceneObject&) {});

        engine::SceneObject& holder = world.CreateObject("ObjectPool");
        holder.SetActive(false);
        game::Pool pool;
        pool.poolName = tag;
        pool.poolObject = tag;
        pool.poolCount = Batch;
        holder.AddComponent<game::ObjectPool>()->poolList.push_back(pool);
        holder.SetActive(true);
        // The first copy loads the template's art; neither half should pay for that.
        world.Destroy(*world.Instantiate(tag, {}, 0.0f));
        world.Frame();
    }

    Clock::duration SpawnAndReturn() {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            spawned[i] = game::ObjectPool::SpawnFromPool(tag, {static_cast<float>(i), 1.0f});
        }
        for (engine::SceneObject* object : spawned) {
            game::ObjectPool::ReturnToPool(tag, *object);
        }
        world.Frame();
        return Clock::now() - start;
    }

    Clock::duration ConstructAndDestroy() {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            spawned[i] = world.Instantiate(tag, {static_cast<float>(i), 1.0f}, 0.0f);
        }
        for (engine::SceneObject* object : spawned) {
            world.Destroy(*object);
        }
        world.Frame();
        return Clock::now() - start;
    }

private:
    engine::World world;
    std::string tag;
    std::vector<engine::SceneObject*> spawned;
};

void PoolAgainstConstruction(benchmark::State& state) {
    const std::string tag = Templates[state.range(0)];
    PoolBench bench(tag);
    Clock::duration pooled{};
    Clock::duration constructed{};
    for (auto _ : state) {
        pooled += bench.SpawnAndReturn();
        constructed += bench.ConstructAndDestroy();
    }
    const double pairs = static_cast<double>(state.iterations()) * Batch;
    const double pooledNs = std::chrono::duration<double, std::nano>(pooled).count() / pairs;
    const double constructedNs = std::chrono::duration<double, std::nano>(constructed).count() / pairs;
    state.counters["pool_ns"] = pooledNs;
    state.counters["construct_ns"] = constructedNs;
    state.counters["ratio"] = constructedNs / pooledNs;
    state.SetLabel(tag);
}

BENCHMARK(PoolAgainstConstruction)->DenseRange(0, static_cast<int>(std::size(Templates)) - 1);

}  // namespace

BENCHMARK_MAIN();
