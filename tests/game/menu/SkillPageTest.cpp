/*
 * Drives the skill page by taps and checks the two-step choice: a click on a skill button only
 * fills the info panel, and the select button then writes the skill and its gauge size into
 * SkillManager. From there the run scene picks the gauge up, which the tests follow as far as the
 * swipe object. The fixture opens the page in its constructor, so each test starts on it with
 * nothing clicked.
 */
#include "game/content/SkillPage.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/combat/PerkManager.h"
#include "game/combat/SkillManager.h"
#include "game/combat/SkillPanel.h"
#include "game/combat/Swipe.h"
#include "game/services/Setting.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using engine::LogLevel;
using game::SkillManager;
using game::SkillType;

// The tint of the selected button, 255, 235, 4 in bytes: 235 / 255 = 0.92156863 and 4 / 255 =
// 0.015686275.
constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// The menu on its skill page, the tab's glide settled.
class SkillPageTest : public testing::Test {
protected:
    SkillPageTest() {
        menu.Tap("Tab1");
        menu.Frames(150);
    }

    game::SkillPanel& Panel() const { return *menu.world.FindObjectOfType<game::SkillPanel>(); }
    engine::Color Tint(int button) const {
        return menu.Find("SkillButton" + std::to_string(button)).GetComponent<engine::Image>()->color;
    }

    static game::SaveData Player() {
        game::SaveData save;
        save.isTutorialClear = true;
        return save;
    }

    MenuFixture menu{Player()};
};

TEST_F(SkillPageTest, SelectingBeforeAnyClickSelectsNothingAndFailsNothing) {
    // Taken before the call, so the test holds whatever skill the game starts with.
    const auto before = SkillManager::instance->currentSkilldata;
    const int gauge = SkillManager::instance->maxAttackGage;
    Panel().SelectSkill();
    EXPECT_EQ(SkillManager::instance->currentSkilldata, before);
    EXPECT_EQ(SkillManager::instance->maxAttackGage, gauge);
    EXPECT_EQ(menu.log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(menu.Find("SkillInfoPanel").IsActiveSelf());
}

TEST_F(SkillPageTest, AClickShowsTheSkillAndSelectSetsItAndItsGaugeForTheNextRun) {
    menu.Tap("SkillButton1");
    ASSERT_TRUE(menu.Find("SkillInfoPanel").IsActiveSelf());
    EXPECT_EQ(menu.Label("SkillName"), "Time Reversal");
    EXPECT_EQ(menu.Label("NeedAttackCountText"), "40");
    // Multislash is still the current skill here although the panel already shows Time Reversal;
    // the two may differ until the select button is tapped.
    EXPECT_EQ(SkillManager::instance->currentSkilldata->skillType, SkillType::Multislash) << "a click alone chooses nothing";

    menu.Tap("SelectButton");
    EXPECT_EQ(SkillManager::instance->currentSkilldata->skillType, SkillType::TimeReversal);
    EXPECT_EQ(SkillManager::instance->maxAttackGage, 40);
    // Checks all five buttons, so a highlight left on the earlier choice would fail too.
    for (int i = 0; i < 5; ++i) {
        const engine::Color want = i == 1 ? kYellow : engine::Color::White();
        // Green tells the two tints apart, 0.92 for yellow against 1.0 for white; red is 1.0 in
        // both.
        EXPECT_EQ(Tint(i).g, want.g) << "button " << i;
    }
    EXPECT_EQ(menu.Find("CurrentSkillIcon").GetComponent<engine::Image>()->sprite,
              SkillManager::instance->currentSkilldata->icon);

    menu.world.LoadScene("03.Ingame");
    menu.Frames(3);
    // The whole-number gauge of 40 set on the menu arrives in the run as a float.
    EXPECT_EQ(game::PerkManager::instance->swipe->maxSkillGage, 40.0f) << "the run takes the chosen gauge size";
}

TEST_F(SkillPageTest, TheSettingsButtonOpensTheSettingsPanel) {
    menu.Tap("SettingButton");
    EXPECT_TRUE(game::Setting::instance->settigPanel->IsActiveSelf());
}

}  // namespace
