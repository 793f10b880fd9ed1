#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/content/IngamePools.h"
#include "game/content/PersistentServices.h"
#include "game/flow/AudioManager.h"
#include "game/flow/AudioObject.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/Returntopool.h"

namespace {

using engine::LogLevel;
using game::ObjectPool;

const std::set<std::string> kEnemyTags = {"Apple", "Banana", "GoldApple", "MiniApple", "Melon", "AbocadoLength",
                                          "AbocadoWidth", "WaterMelon", "Orange", "Grape", "Coconut",
                                          "GrapeKernel", "WaterMelonPiece"};

const std::set<std::string> kEffectTags = {"AttackBoomEffect", "BlockText", "DamageText", "CriticalDamageText",
                                           "HitEffect", "CriticalHitEffect", "BoomEffect", "EXP", "EXPEffect",
                                           "Gold", "SpriteCutPiece"};

TEST(IngamePoolsTest, EveryTagTheGameSpawnsHasAPoolNamedAfterItsTemplate) {
    std::set<std::string> expected = kEnemyTags;
    for (const char* tag : {"AttackBoomEffect", "BlockText", "DamageText", "CriticalDamageText", "HitEffect",
                            "CriticalHitEffect", "BoomEffect", "Dagger", "EXP", "EXPEffect", "Gold", "Sheath", "Wave",
                            "SwordWave", "CriticalSwordWave", "GhostSwordWave", "SkillWave", "SkillGhost",
                            "ShadowSwordWave", "SpriteCutPiece", "AudioObject", "PetBullet", "IcePetBullet", "Ghost"}) {
        expected.insert(tag);
    }
    std::set<std::string> listed;
    for (const game::Pool& pool : game::IngamePools::List()) {
        EXPECT_TRUE(listed.insert(pool.poolName).second) << "listed twice: " << pool.poolName;
        EXPECT_EQ(pool.poolObject, pool.poolName);
        EXPECT_GT(pool.poolCount, 0) << pool.poolName;
    }
    EXPECT_EQ(listed, expected);
}

// The in-game pools whose templates are ours (the enemies and the hit and death effects come
// with their own content).
class ServiceContentTest : public testing::Test {
protected:
    ServiceContentTest() {
        game::IngamePools::RegisterTemplates(world);
        world.RegisterScene("Ingame", [](engine::World& w) {
            std::vector<game::Pool> pools = game::IngamePools::List();
            std::erase_if(pools, [](const game::Pool& pool) {
                return kEnemyTags.contains(pool.poolName) || kEffectTags.contains(pool.poolName);
            });
            w.CreateObject("ObjectPool").AddComponent<ObjectPool>()->poolList = pools;
        });
        world.RegisterScene("Boot", [](engine::World& w) { game::PersistentServices::Build(w); });
        world.RegisterScene("03.Ingame", [](engine::World&) {});
    }

    engine::World world;
};

TEST_F(ServiceContentTest, ThePoolsFillWithoutErrorsAndTheSelfReturningOnesComeBack) {
    engine::LogCapture log;
    world.LoadSceneNow("Ingame");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    engine::SceneObject* voice = ObjectPool::SpawnFromPool("AudioObject", {});
    EXPECT_NE(voice->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(voice->GetComponent<game::AudioObject>(), nullptr);

    engine::SceneObject* wave = ObjectPool::SpawnFromPool("Wave", {});
    const float life = wave->GetComponent<game::Returntopool>()->time;
    world.RunForRealSeconds(life + 0.05);
    EXPECT_FALSE(wave->IsActiveSelf());
}

TEST_F(ServiceContentTest, EveryKeyOfTheSoundTablePlaysASynthesisedClip) {
    engine::LogCapture log;
    world.LoadSceneNow("Boot");
    world.LoadSceneNow("Ingame");
    game::AudioManager& sounds = *game::AudioManager::instance;
    ASSERT_EQ(sounds.soundDataList.size(), 13u);
    for (const game::SoundData& row : sounds.soundDataList) {
        ASSERT_NE(row.clip, nullptr) << row.name;
        EXPECT_GT(row.clip->Length(), 0.0f) << row.name;
        sounds.PlaySound({}, row.name, 1.0f, 1.0f, nullptr, 128);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(world.FindObjectsOfType<game::AudioObject>().size(), 13u);
}

}  // namespace
