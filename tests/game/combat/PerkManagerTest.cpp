/*
 * Checks how PerkManager keeps its owned-flag mask, how its panel holds the game paused, and how
 * its single instance lives and dies with the scene. The fixture registers a small scene under a
 * name and loads it, so a test can load it again and get a newly built manager. Tests reach the
 * manager through the static instance, which changes at each load.
 */
#include "game/combat/PerkManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/combat/CameraShake.h"
#include "game/services/Setting.h"

namespace {

using engine::SceneObject;
using game::PerkFlag;
using game::PerkManager;

class PerkManagerTest : public testing::Test {
protected:
    // The builder runs at every load of the scene, not just here, so all wiring belongs inside it.
    // It captures nothing and takes the world as its argument.
    PerkManagerTest() {
        world.RegisterScene("Ingame", [](engine::World& w) {
            w.CreateObject("Setting").AddComponent<game::Setting>()->isShake = true;
            SceneObject& panel = w.CreateObject("PerkPanel");
            SceneObject& black = w.CreateObject("PerkPanelBlack");
            panel.SetActive(false);
            black.SetActive(false);
            w.CreateObject("Main Camera");
            auto* shake = w.CreateObject("CameraShake").AddComponent<game::CameraShake>();
            shake->shakeTarget = w.FindObject("Main Camera");
            auto* perks = w.CreateObject("PerkManager").AddComponent<PerkManager>();
            perks->perkPanel = &panel;
            perks->perkPanelBlack = &black;
        });
        world.LoadSceneNow("Ingame");
    }

    // Looks the instance up at each call, so it follows a reload; a reference kept from before the
    // reload would not.
    static PerkManager& Perks() { return *PerkManager::instance; }

    engine::World world;
};

TEST_F(PerkManagerTest, HasPerkIsTrueWhenAnyBitOfTheMaskIsOwned) {
    Perks().AddPerkFlag(PerkFlag::Electric | PerkFlag::Dagger);
    struct Case {
        PerkFlag mask;
        bool owned;
    };
    // The mask test is "any bit", not "all bits": Boom with Dagger counts as owned through Dagger
    // alone, while None has no bit to share and is false.
    const Case cases[] = {
        {PerkFlag::Electric, true},
        {PerkFlag::Dagger, true},
        {PerkFlag::Boom, false},
        {PerkFlag::Boom | PerkFlag::Dagger, true},
        {PerkFlag::DeathFlower | PerkFlag::NotCritical, false},
        {PerkFlag::None, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Perks().HasPerk(c.mask), c.owned) << static_cast<int>(c.mask);
    }
    // Boom was never owned; clearing it along with Electric must not disturb Dagger.
    Perks().RemovePerkFlag(PerkFlag::Electric | PerkFlag::Boom);
    EXPECT_FALSE(Perks().HasPerk(PerkFlag::Electric));
    EXPECT_TRUE(Perks().HasPerk(PerkFlag::Dagger));
}

TEST_F(PerkManagerTest, ThePanelPausesTheGameUntilItCloses) {
    // A shake is under way when the panel opens, so the checks below show that opening ends it and
    // puts the camera back at the origin.
    game::CameraShake::instance->Shake(0.5f, 1.0f);
    world.Frame();
    Perks().PerkPanelActiveTrue();
    EXPECT_FALSE(game::CameraShake::instance->IsShaking());
    EXPECT_EQ(world.FindObject("Main Camera")->GetTransform().Position(), engine::Vector3{});
    EXPECT_TRUE(Perks().isPerkPanel);
    EXPECT_TRUE(Perks().perkPanel->IsActiveSelf());
    EXPECT_TRUE(Perks().perkPanelBlack->IsActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // While the panel is open the manager sets the scale to 0 again on each frame, so a change
    // made elsewhere lasts until the next frame at most.
    engine::Time::SetTimeScale(0.7f);
    world.Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "forced back while the flag is set";

    Perks().PerkPanelActiveFalse();
    EXPECT_FALSE(Perks().isPerkPanel);
    EXPECT_FALSE(Perks().perkPanel->IsActiveSelf());
    EXPECT_FALSE(Perks().perkPanelBlack->IsActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // The same change after closing must survive a frame, which shows that the forcing has stopped
    // and not just that the scale was restored once.
    engine::Time::SetTimeScale(0.7f);
    world.Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.7f);
}

TEST_F(PerkManagerTest, EachLoadOfTheSceneStartsWithNoPerksAndADuplicateDestroysItself) {
    // Kept as a raw pointer for comparing identity; it must not be dereferenced after the reload
    // below.
    PerkManager* first = &Perks();
    Perks().AddPerkFlag(PerkFlag::Waving);
    // The newcomer has to give way: its whole object is gone after a frame, and the instance still
    // points to the first manager.
    world.CreateObject("Extra").AddComponent<PerkManager>();
    world.Frame();
    EXPECT_EQ(world.FindObject("Extra"), nullptr);
    EXPECT_EQ(PerkManager::instance.Get(), first);

    world.LoadSceneNow("Ingame");
    EXPECT_NE(PerkManager::instance.Get(), first);
    EXPECT_FALSE(Perks().HasPerk(PerkFlag::Waving));
}

}  // namespace
