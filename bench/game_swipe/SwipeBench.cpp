// A swipe through a crowd: 50 fruits in a row across the real in-game scene, one stroke whose
// single frame casts through all of them (cast, filters, 50 registrations with their sheaths),
// then the release and the 50 hits it lands, one every 0.1 s. The fruits either outlast their
// hits or die of them, each death with its pieces, gold, EXP orbs and combo step while the later
// hits land. Each frame kind is reported per frame, as a share of the 16.7 ms that one frame may
// take at 60 frames per second, and as a ratio to a quiet frame of the same scene measured in the
// same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/io/FileServices.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"
#include "game/content/IngameScene.h"
#include "game/content/PersistentServices.h"
#include "game/flow/StageManager.h"
#include "game/services/ObjectPool.h"

namespace {

constexpr int Fruits = 50;
constexpr int QuietFrames = 60;
// Frames for the last stroke's dash, afterimages and waves to end before the quiet frames.
constexpr int SettleFrames = 90;
constexpr double FrameBudgetSeconds = 1.0 / 60.0;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

/// The in-game scene of a first start with a scripted finger and a row of still fruits.
class Crowd {
public:
    explicit Crowd(const std::filesystem::path& data) {
        world.AddSystem<engine::FileServices>(engine::AssetPaths(SLASHFALL_BUILT_ASSETS), engine::PersistentData(data));
        world.AddSystem<engine::PhysicsWorld>();
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::HeadlessAudioBackend>());
        world.AddSystem<engine::InputSystem>(world).State().SetSource(pointer);
        game::IngameScene::Register(world);
        world.RegisterScene("Boot", [](engine::World& target) { game::PersistentServices::Build(target); });
        world.LoadSceneNow("Boot");
        world.RunFrames(2);
        for (const auto& entry : game::StageManager::instance->aliveEnemies) {
            entry->fallSpeed = 0.0f;
            entry->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
        }
        fruits.resize(Fruits);
        swipe().swipeCount = 64;
        camera = engine::Camera::Main(world);
        world.RunFrames(2);
    }

    game::Swipe& swipe() const { return *game::PerkManager::instance->swipe; }

    /// One frame with the finger at a world point, pressed, moved or lifted.
    double Frame(void (engine::ScriptedInputSource::*event)(double, engine::Vector2), engine::Vector2 at) {
        const engine::Vector3 screen = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
        (pointer.get()->*event)(engine::Time::RealTimePrecise(), {screen.x, screen.y});
        return TimedFrame();
    }
    double TimedFrame() {
        const auto start = Clock::now();
        world.Frame();
        return Seconds(start, Clock::now());
    }
    /// The row for the next stroke, of fruits with `hp` hit points: a fruit that died is replaced
    /// by a new one from the pool, and a living one loses the sheaths of the last stroke.
    void Line(float hp) {
        for (int i = 0; i < Fruits; ++i) {
            game::Enemy*& fruit = fruits[static_cast<std::size_t>(i)];
            if (fruit == nullptr || !fruit->GetObject().IsActiveSelf()) {
                const float x = -2.45f + 0.1f * static_cast<float>(i);
                fruit = game::ObjectPool::SpawnFromPool("Apple", {x, 0.0f, 0.0f})->GetComponent<game::Enemy>();
                fruit->fallSpeed = 0.0f;
            }
            fruit->currentHP = hp;
            std::vector<engine::SceneObject*> sheaths;
            for (const auto& child : fruit->GetObject().Children()) {
                if (child->Name() == "Sheath(Clone)" && child->IsActiveSelf()) {
                    sheaths.push_back(child.get());
                }
            }
            for (engine::SceneObject* sheath : sheaths) {
                game::ObjectPool::ReturnToPool("Sheath", *sheath);
            }
        }
    }
    bool AllDead() const {
        return std::all_of(fruits.begin(), fruits.end(), [](const game::Enemy* fruit) { return fruit->IsDead(); });
    }
    bool AllHit(float hp) const {
        return std::all_of(fruits.begin(), fruits.end(), [hp](const game::Enemy* fruit) { return fruit->currentHP < hp; });
    }

    engine::World world;
    std::shared_ptr<engine::ScriptedInputSource> pointer = std::make_shared<engine::ScriptedInputSource>();
    engine::Camera* camera = nullptr;
    std::vector<game::Enemy*> fruits;
};

void SwipeThroughFifty(benchmark::State& state, float hp) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "slashfall-swipe-bench";
    std::filesystem::remove_all(data);
    engine::Log::SetConsoleEnabled(false);
    Crowd crowd(data);
    double quiet = 0.0;
    double cast = 0.0;
    double hits = 0.0;
    long hitFrames = 0;
    double worstHitFrame = 0.0;
    for (auto _ : state) {
        crowd.world.RunFrames(SettleFrames);
        crowd.Line(hp);
        for (int i = 0; i < QuietFrames; ++i) {
            quiet += crowd.TimedFrame();
        }
        crowd.Frame(&engine::ScriptedInputSource::Press, {-2.8f, 0.2f});
        cast += crowd.Frame(&engine::ScriptedInputSource::Move, {2.8f, 0.2f});
        if (crowd.swipe().HitOrderList().size() != Fruits) {
            state.SkipWithError("the stroke did not cut all 50 fruits");
            break;
        }
        double landing = crowd.Frame(&engine::ScriptedInputSource::Release, {2.8f, 0.2f});
        long frames = 1;
        worstHitFrame = std::max(worstHitFrame, landing);
        while (!crowd.AllHit(hp)) {
            const double frame = crowd.TimedFrame();
            worstHitFrame = std::max(worstHitFrame, frame);
            landing += frame;
            ++frames;
        }
        if (hp < 1e9f && !crowd.AllDead()) {
            state.SkipWithError("the hits did not kill all 50 fruits");
            break;
        }
        hits += landing;
        hitFrames += frames;
        state.SetIterationTime(landing);
    }
    const double runs = static_cast<double>(state.iterations());
    const double quietFrame = quiet / (runs * QuietFrames);
    const double castFrame = cast / runs;
    const double hitFrame = hits / static_cast<double>(hitFrames);
    state.counters["quiet_us"] = 1e6 * quietFrame;
    state.counters["cast_frame_us"] = 1e6 * castFrame;
    state.counters["cast_budget_pct"] = 100.0 * castFrame / FrameBudgetSeconds;
    state.counters["cast_vs_quiet"] = castFrame / quietFrame;
    state.counters["hit_frame_us"] = 1e6 * hitFrame;
    state.counters["hit_budget_pct"] = 100.0 * hitFrame / FrameBudgetSeconds;
    state.counters["hit_vs_quiet"] = hitFrame / quietFrame;
    state.counters["worst_hit_frame_pct"] = 100.0 * worstHitFrame / FrameBudgetSeconds;
    std::filesystem::remove_all(data);
}

BENCHMARK_CAPTURE(SwipeThroughFifty, outlasting, 1e9f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
// Ten hit points fall to one hit of the profile's attack.
BENCHMARK_CAPTURE(SwipeThroughFifty, dying, 10.0f)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
