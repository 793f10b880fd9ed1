/*
 * Applies perks by id to a PerkManager and checks what each choice leaves behind: the swipe's
 * numbers, the owned flags, the allies and the log. Every choice goes through Choose, which hands
 * PerkManager::ApplyPerkEffect a perk record, and the effects then land on the swipe, pets and
 * clone wired up by PerkRig. Effects add up on one rig, so the order of choices matters and
 * earlier choices stay in force for later checks in the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Pet.h"
#include "game/combat/Swipe.h"

namespace {

using engine::SceneObject;
using game::PerkData;
using game::PerkFlag;
using game::PerkManager;

/// A perk service wired to a swipe at its default numbers (10 attack, ×2 criticals, +0, 64 cuts,
/// 3 s) and to three pets and a clone, all disabled. Nothing runs frames: the swipe only holds
/// numbers here.
class PerkRig {
public:
    PerkRig() {
        SceneObject& swipeObject = world.CreateObject("Swipe");
        swipeObject.SetActive(false);
        swipe = swipeObject.AddComponent<game::Swipe>();
        perks = world.CreateObject("PerkManager").AddComponent<PerkManager>();
        perks->swipe = swipe;
        perks->pet = &Ally("Pet", true);
        perks->icePet = &Ally("IcePet", true);
        perks->daggerPet = &Ally("DaggerPet", true);
        perks->shadowNinja = &Ally("ShadowNinja", false);
    }

    // The object is disabled before the Pet is added, so each ally starts out the way the enabling
    // perks must find it. The returned reference points into the world, which keeps the object.
    SceneObject& Ally(const char* name, bool isPet) {
        SceneObject& ally = world.CreateObject(name);
        ally.SetActive(false);
        if (isPet) {
            ally.AddComponent<game::Pet>();
        }
        return ally;
    }

    // Each id gets a fresh record in which just the id and name are filled in. The name is the id
    // plus " perk", and that is the text the log test looks for in its messages.
    void Choose(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            PerkData perk;
            perk.id = id;
            perk.name = id + " perk";
            perks->ApplyPerkEffect(perk);
        }
    }
    static float FireRate(const SceneObject& pet) { return pet.GetComponent<game::Pet>()->fireRate; }

    // Declared before the world, so the capture exists before the world is built and outlives its
    // teardown.
    engine::LogCapture log;
    engine::World world;
    game::Swipe* swipe = nullptr;
    PerkManager* perks = nullptr;
};

// The rig is a separate base class so that the plain TEST below can also build one for each table
// row.
class PerkEffectTest : public testing::Test, public PerkRig {};

TEST(PerkEffect, SequencesOfPerksChangeTheSwipesNumbersInTheOrderTheyWereChosen) {
    struct Case {
        std::vector<std::string> ids;
        float attackPower;
        float criticalMagnification;
        float criticalPlusDamage;
        int swipeCount;
        float swipeDuration;
    };
    // Starting from 10 attack, the strength perk adds 60 and the focus perk halves and sets
    // criticals to 6: (10 + 60) / 2 = 35, but 10 / 2 + 60 = 65. The flower perk takes 20 away,
    // giving 10 / 2 - 20 = -15 or (10 - 20) / 2 = -5, so attack is not clamped at zero. The last
    // row mixes a flag-only perk with two ids that change nothing; an id must match in full, not
    // by its beginning.
    const Case cases[] = {
        {{"공격력증가"}, 15.0f, 2.0f, 0.0f, 64, 3.0f},
        {{"공격력증가", "공격력증가", "공격력증가"}, 25.0f, 2.0f, 0.0f, 64, 3.0f},
        // The add lands before the halving, or after it.
        {{"무식한힘", "치명집중"}, 35.0f, 6.0f, 0.0f, 64, 3.0f},
        {{"치명집중", "무식한힘"}, 65.0f, 6.0f, 0.0f, 64, 3.0f},
        {{"치명집중", "죽음의꽃"}, -15.0f, 6.0f, 0.0f, 64, 3.0f},
        {{"죽음의꽃", "치명집중"}, -5.0f, 6.0f, 0.0f, 64, 3.0f},
        // The multiplier is set, not multiplied.
        {{"치명집중", "치명집중"}, 2.5f, 6.0f, 0.0f, 64, 3.0f},
        {{"치명강화", "치명강화", "공격력증가"}, 15.0f, 2.0f, 40.0f, 64, 3.0f},
        {{"이도류", "삼도류", "사도류", "이도류"}, 10.0f, 2.0f, 0.0f, 71, 3.0f},
        {{"매의눈", "매의눈"}, 10.0f, 2.0f, 0.0f, 64, 5.0f},
        {{"콤보마스터리", "없는퍼크", "공격력"}, 10.0f, 2.0f, 0.0f, 64, 3.0f},
    };
    for (const Case& c : cases) {
        // A new rig for each row, because perk effects accumulate and would leak into the next
        // row's numbers.
        PerkRig rig;
        rig.Choose(c.ids);
        const game::Swipe& s = *rig.swipe;
        SCOPED_TRACE(testing::PrintToString(c.ids));
        EXPECT_FLOAT_EQ(s.attackPower, c.attackPower);
        EXPECT_FLOAT_EQ(s.criticalMagnification, c.criticalMagnification);
        EXPECT_FLOAT_EQ(s.criticalPlusDamage, c.criticalPlusDamage);
        EXPECT_EQ(s.swipeCount, c.swipeCount);
        EXPECT_FLOAT_EQ(s.swipeDuration, c.swipeDuration);
    }
}

// The rows run on one manager and build on each other, so a flag may appear in one row only; a
// repeated flag would fail the check that it is not owned yet.
TEST_F(PerkEffectTest, EachFlagPerkOwnsItsOwnFlagAndNoOther) {
    struct Case {
        const char* id;
        PerkFlag flag;
    };
    const Case cases[] = {
        {"연쇄번개", PerkFlag::Electric},          {"과즙폭발", PerkFlag::Boom},
        {"출혈", PerkFlag::Bleeding},              {"파동참", PerkFlag::Waving},
        {"얼음칼날", PerkFlag::IceSword},          {"빈틈의실", PerkFlag::CriticalArea},
        {"단검", PerkFlag::Dagger},                {"치명타단검", PerkFlag::CriticalDagger},
        {"세번째일격", PerkFlag::ThreeAttackCrit}, {"단검회수", PerkFlag::KillDagger},
        {"콤보마스터리", PerkFlag::ComboMaster},   {"광전사", PerkFlag::ScreenEnemyPowerUp},
        {"잔상베기", PerkFlag::AfterimageSlash},   {"무식한힘", PerkFlag::NotCritical},
        {"죽음의꽃", PerkFlag::DeathFlower},
    };
    PerkFlag owned = PerkFlag::None;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(perks->HasPerk(c.flag));
        Choose({c.id});
        owned = owned | c.flag;
        EXPECT_TRUE(perks->HasPerk(c.flag));
        // HasPerk is true when any bit of the mask is owned, so asking for the complement of the
        // owned set catches a single stray bit, whichever it is.
        EXPECT_FALSE(perks->HasPerk(~owned)) << "an extra flag came with it";
    }
    // Four perks that change numbers or pets, and one unknown id, must leave the mask as it was.
    Choose({"공격력증가", "매의눈", "이도류", "요정폭주", "없는퍼크"});
    EXPECT_FALSE(perks->HasPerk(~owned)) << "perks without a flag own none";
}

TEST_F(PerkEffectTest, PetFrenzyHalvesEveryPetsIntervalEnabledOrNot) {
    // The frenzy reaches pets that are still disabled: one choice brings the interval to 0.5 and
    // the second one below to 0.25, so it stacks by halving again.
    Choose({"요정폭주"});
    EXPECT_FLOAT_EQ(FireRate(*perks->pet), 0.5f);
    EXPECT_FLOAT_EQ(FireRate(*perks->icePet), 0.5f);
    EXPECT_FLOAT_EQ(FireRate(*perks->daggerPet), 0.5f);
    EXPECT_FALSE(perks->pet->IsActiveSelf());

    // Summoning comes after the frenzy on purpose: enabling the pet must not reset its interval,
    // and must not enable the ice pet.
    Choose({"요정소환"});
    EXPECT_TRUE(perks->pet->IsActiveSelf());
    EXPECT_FLOAT_EQ(FireRate(*perks->pet), 0.5f) << "enabling the pet keeps the halved interval";
    EXPECT_FALSE(perks->icePet->IsActiveSelf());

    Choose({"요정폭주", "얼음요정", "단검요정", "그림자분신술"});
    EXPECT_FLOAT_EQ(FireRate(*perks->pet), 0.25f);
    EXPECT_FLOAT_EQ(FireRate(*perks->daggerPet), 0.25f);
    for (const char* ally : {"IcePet", "DaggerPet", "ShadowNinja"}) {
        EXPECT_TRUE(world.FindObject(ally) != nullptr) << ally << " enabled";
    }
}

TEST_F(PerkEffectTest, EveryChoiceIsLoggedAndAMissingAllyOnlyWarns) {
    perks->daggerPet = nullptr;
    perks->shadowNinja = nullptr;
    Choose({"무식한힘", "단검요정", "그림자분신술", "요정폭주"});
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[PerkEffect] 무식한힘 perk 효과 적용됨."));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "[PerkEffect] 요정폭주 perk 효과 적용됨."));
    // One warning for the dagger pet's own perk, one for the clone's, and one for the frenzy when
    // it comes to the missing dagger pet.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_FLOAT_EQ(FireRate(*perks->pet), 0.5f) << "the other pets still get the frenzy";
    EXPECT_FLOAT_EQ(FireRate(*perks->icePet), 0.5f);
}

}  // namespace
