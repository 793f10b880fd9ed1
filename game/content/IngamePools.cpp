#include "game/content/IngamePools.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/services/AudioObject.h"
#include "game/services/Returntopool.h"

namespace game {
namespace {

struct PoolRow {
    const char* tag;
    int count;
};

// Enough of each to cover a crowded stage, and a full Infinity Mode screen of 50 cut down ten a
// second, without growing during play: then about 28 kills' effects are in flight at once (eight
// pieces for 2.75 s, five coins, three orbs that may touch the bar more than once each).
constexpr PoolRow kPools[] = {
    {"Apple", 20},          {"Banana", 20},         {"GoldApple", 20},       {"MiniApple", 20},
    {"Melon", 20},          {"AbocadoLength", 20},  {"AbocadoWidth", 20},    {"WaterMelon", 10},
    {"Orange", 10},         {"Grape", 10},          {"Coconut", 10},         {"GrapeKernel", 30},
    {"WaterMelonPiece", 20}, {"AttackBoomEffect", 5}, {"BlockText", 10},     {"DamageText", 30},
    {"CriticalDamageText", 15}, {"HitEffect", 20},  {"CriticalHitEffect", 10}, {"BoomEffect", 10},
    {"Dagger", 20},         {"EXP", 100},           {"EXPEffect", 160},      {"Gold", 90},
    {"Sheath", 30},         {"Wave", 10},           {"SwordWave", 10},       {"CriticalSwordWave", 10},
    {"GhostSwordWave", 10}, {"SkillWave", 20},      {"SkillGhost", 20},      {"ShadowSwordWave", 10},
    {"SpriteCutPiece", 240}, {"AudioObject", 32},   {"PetBullet", 20},       {"IcePetBullet", 20},
    {"Ghost", 20},
};

struct TimedReturn {
    const char* tag;
    float seconds;
};

// The sheath, the slash waves, the afterimage and the Multislash's skill wave and skill ghost
// come with the swipe's art (SwipeRig), the hit and death effects, numbers and pickups with
// theirs (EffectTemplates).
// What nothing else sends back, with how long it stays on screen.
constexpr TimedReturn kSelfReturning[] = {
    {"ShadowSwordWave", 0.6f},
};

}  // namespace

std::vector<Pool> IngamePools::List() {
    std::vector<Pool> pools;
    for (const PoolRow& row : kPools) {
        Pool pool;
        pool.poolCount = row.count;
        pool.poolName = row.tag;
        pool.poolObject = row.tag;
        pools.push_back(std::move(pool));
    }
    return pools;
}

void IngamePools::RegisterTemplates(engine::World& world) {
    for (const TimedReturn& row : kSelfReturning) {
        world.RegisterTemplate(row.tag, [row](engine::SceneObject& root) {
            root.AddComponent<Returntopool>(row.tag)->time = row.seconds;
        });
    }
    world.RegisterTemplate("AudioObject", [](engine::SceneObject& root) {
        root.AddComponent<engine::AudioSource>();
        root.AddComponent<AudioObject>();
    });
}

}  // namespace game
