/*
 * Checks that the game's content registrations agree with each other and come up without logged
 * errors. The pool list is compared with tags spelled out here, the pools and the sound table are
 * exercised in scenes built by a fixture, and the boot scene is started from a save file on disk.
 * Scene builders run when a scene is loaded, so templates and scenes are registered first and
 * loaded afterwards. Services are reached through static instance handles, which the tests expect
 * to stay valid after another scene has been loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/FileServices.h"
#include "engine/io/Json.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Toggle.h"
#include "game/combat/SkillManager.h"
#include "game/content/BootScene.h"
#include "game/content/GameContent.h"
#include "game/content/AllyRig.h"
#include "game/content/IngamePools.h"
#include "game/content/PerkEffectTemplates.h"
#include "game/content/PersistentServices.h"
#include "game/content/SwipeRig.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/InitManager.h"
#include "game/flow/SaveManager.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioObject.h"
#include "game/services/GhostSkin.h"
#include "game/services/ObjectPool.h"
#include "game/services/Returntopool.h"
#include "game/services/Setting.h"
#include "tests/engine/io/TempFolder.h"

namespace {

using engine::LogLevel;
using game::ObjectPool;

// Used twice: as part of the expected pool list, and as a filter that keeps these pools out of the
// fixture's scene. A new enemy pool has to be added here, or the list comparison fails and the
// fixture tries to fill a pool whose template it has not registered.
const std::set<std::string> kEnemyTags = {"Apple", "Banana", "GoldApple", "MiniApple", "Melon", "AbocadoLength",
                                          "AbocadoWidth", "WaterMelon", "Orange", "Grape", "Coconut",
                                          "GrapeKernel", "WaterMelonPiece"};

// Serves only as the fixture's filter. The listing test spells these tags out again, so a change
// here does not change what that test expects.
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
        // A set drops duplicates silently, so the insert result is checked here; the comparison
        // after the loop could not notice a pool listed twice.
        EXPECT_TRUE(listed.insert(pool.poolName).second) << "listed twice: " << pool.poolName;
        EXPECT_EQ(pool.poolObject, pool.poolName);
        EXPECT_GT(pool.poolCount, 0) << pool.poolName;
    }
    // Set equality fails both ways, for a tag without a pool and for a pool nobody expected. The
    // 13 enemy tags and the 24 others make 37 distinct names.
    EXPECT_EQ(listed, expected);
}

// The in-game pools whose templates are ours (the enemies and the hit and death effects come
// with their own content).
class ServiceContentTest : public testing::Test {
protected:
    ServiceContentTest() {
        world.AddSystem<engine::PhysicsWorld>();
        game::IngamePools::RegisterTemplates(world);
        // One cache is shared by the three template registrations that take sprites.
        const auto sprites =
            std::make_shared<engine::SpriteCache>(engine::AssetPaths::FromEnvironment().SpritesFolder().string());
        game::SwipeRig::RegisterTemplates(world, sprites);
        game::PerkEffectTemplates::Register(world, sprites);
        game::AllyRig::RegisterTemplates(world, sprites);
        world.RegisterScene("Ingame", [](engine::World& w) {
            // Of the 37 pools, the 13 enemy and 11 effect pools are erased, which leaves 13 for
            // this scene, among them Wave and AudioObject, which the tests below spawn by name.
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
    // The capture has to exist before the scene is loaded, so that errors logged while the pools
    // fill are counted.
    engine::LogCapture log;
    world.LoadSceneNow("Ingame");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    engine::SceneObject* voice = ObjectPool::SpawnFromPool("AudioObject", {});
    EXPECT_NE(voice->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(voice->GetComponent<game::AudioObject>(), nullptr);

    engine::SceneObject* wave = ObjectPool::SpawnFromPool("Wave", {});
    // The lifetime is read from the spawned object, so the test follows the template when its time
    // changes. The extra 0.05 seconds carry the run past the moment of return.
    const float life = wave->GetComponent<game::Returntopool>()->time;
    world.RunForRealSeconds(life + 0.05);
    EXPECT_FALSE(wave->IsActiveSelf());
}

TEST_F(ServiceContentTest, EveryKeyOfTheSoundTablePlaysASynthesisedClip) {
    engine::LogCapture log;
    // Boot supplies the AudioManager and Ingame the AudioObject pool, so both are loaded before a
    // sound is played. The manager has to outlive the second load, since its handle is read after
    // it.
    world.LoadSceneNow("Boot");
    world.LoadSceneNow("Ingame");
    game::AudioManager& sounds = *game::AudioManager::instance;
    // An assertion, because the final count of 13 audio objects rests on there being one row for
    // each.
    ASSERT_EQ(sounds.soundDataList.size(), 13u);
    for (const game::SoundData& row : sounds.soundDataList) {
        // Stops the test on a missing clip, which the next line would otherwise dereference.
        ASSERT_NE(row.clip, nullptr) << row.name;
        EXPECT_GT(row.clip->Length(), 0.0f) << row.name;
        sounds.PlaySound({}, row.name, 1.0f, 1.0f, nullptr, 128);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(world.FindObjectsOfType<game::AudioObject>().size(), 13u);
}

TEST(BootSceneTest, TheGamesFirstSceneHoldsEveryKeptServiceWithTheProfileFromTheSave) {
    TempFolder folder;
    game::SaveData stored;
    stored.isTutorialClear = true;
    stored.gold = 321;
    // The save is on disk before the world is built, so start-up can find it. The 321 gold checked
    // below can then be traced back to this file.
    folder.Write("playerData.json", engine::Json::WritePretty(stored));
    engine::World world;
    // Assets come from the environment, while persistent data points at the temporary folder that
    // holds the save written above.
    world.AddSystem<engine::FileServices>(engine::AssetPaths::FromEnvironment(), engine::PersistentData(folder.Path()));
    RegisterGameContent(world);
    ASSERT_TRUE(world.HasScene(game::BootScene::Name));

    engine::LogCapture log;
    world.LoadSceneNow(game::BootScene::Name);
    world.Frame();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(game::CurrencyManager::instance->heldGold, 321) << "the save manager was there before the profile's first frame";
    EXPECT_EQ(world.ActiveSceneName(), game::BootScene::Name);
    EXPECT_FALSE(InitManager::attackPowerUpgradeList.empty()) << "the designer tables opened at start-up";
    EXPECT_FALSE(InitManager::criticalDamageUpgradeList.empty());
    EXPECT_FALSE(InitManager::swipeCountUpgradeList.empty());
    // Turns a dead handle into null instead of dereferencing it, so a service that never
    // registered shows up as a failed comparison in the loop below.
    const auto objectOf = [](const auto& instance) -> const engine::SceneObject* {
        return instance.IsAlive() ? &instance->GetObject() : nullptr;
    };
    const std::pair<const char*, const engine::SceneObject*> services[] = {
        {"SaveManager", objectOf(game::SaveManager::instance)},
        {"CurrencyManager", objectOf(game::CurrencyManager::instance)},
        {"ChapterManager", objectOf(game::ChapterManager::instance)},
        {"AudioManager", objectOf(game::AudioManager::instance)},
        {"Setting", objectOf(game::Setting::instance)},
        {"GhostSkin", objectOf(game::GhostSkin::instance)},
        {"SkillManager", objectOf(game::SkillManager::instance)},
    };
    for (const auto& [name, registered] : services) {
        SCOPED_TRACE(name);
        // Without this assertion a service that is absent altogether would pass, because the
        // lookup and the dead handle would both give null and compare equal.
        ASSERT_NE(world.FindObject(name), nullptr);
        EXPECT_EQ(world.FindObject(name), registered);
    }

    // Moves to an empty scene, so whatever still answers below was carried over from the boot
    // scene. Both the panel and the toggle must have come along with the settings object.
    world.RegisterScene("Elsewhere", [](engine::World&) {});
    world.LoadSceneNow("Elsewhere");
    game::Setting& settings = *game::Setting::instance;
    settings.SettingPanel(true);
    EXPECT_TRUE(settings.settigPanel->IsActiveSelf()) << "the panel is kept with the settings";
    settings.hapticToggle->SetIsOn(true);
    EXPECT_TRUE(settings.isHaptic);
}

}  // namespace
