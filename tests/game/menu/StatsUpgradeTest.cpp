/*
 * Tests buying stat upgrades with gold: prices, labels, limits, the red dot, the saved profile and
 * the repeat while a button is held. Each case opens the menu with a profile made for it, taps or
 * holds the buttons, then compares the live services, the labels and the save file. Expected
 * prices are read from the upgrade tables in InitManager, which are filled by opening a game, so a
 * menu must have been opened before a price is asked for. The hold tests reuse the same fixture
 * but run the clock at half speed to tell scaled from real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/InitManager.h"
#include "game/menu/StatsUpgrade.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

game::SaveData Profile(int gold) {
    game::SaveData save;
    save.isTutorialClear = true;
    save.gold = gold;
    return save;
}

// Looked up anew on each call, as is Page(), because Open replaces the game and its services; a
// reference kept across an Open would dangle.
game::CurrencyManager& Live() { return *game::CurrencyManager::instance; }
game::StatsUpgrade& Page() { return *game::StatsUpgrade::instance; }

// Rows count from 0 and levels from 1, so row 0 prices the step from level 1 to 2. An index
// outside the table throws instead of reading past it.
int AttackRowCost(int index) { return InitManager::attackPowerUpgradeList.at(static_cast<std::size_t>(index))->nextLevelCost; }

class StatsUpgradeTest : public ::testing::Test {
protected:
    // A first opening brings the tables in, for the cases that are priced from them.
    void SetUp() override { Open(Profile(0)); }
    void Open(const game::SaveData& save) {
        // Without the reset, make_unique would build the new game while the old one was still
        // alive, since the assignment destroys the old one last.
        menu.reset();  // one game at a time: its kept services are the ones every part uses
        menu = std::make_unique<MenuFixture>(save);
        menu->Tap("Tab0");
        menu->Frames(150);
    }
    // A hidden panel gives an empty string, so comparing with "" checks that no message is up,
    // whatever text the label still holds.
    std::string Popup() const {
        return menu->Find("MessagePanel").IsActiveSelf() ? menu->Label("MessagePanelText") : std::string();
    }
    // Reads the file on disk rather than live state, so it shows what a purchase has really saved.
    game::SaveData Stored() const {
        return engine::Json::Read<game::SaveData>(TempFolder::Read(menu->data.Path() / "playerData.json"));
    }

    std::unique_ptr<MenuFixture> menu;
};

TEST_F(StatsUpgradeTest, GoldExactlyThePriceBuysOneLevelAndTheSaveFileHoldsIt) {
    // Replaces the game opened by SetUp with one that holds exactly the first price.
    Open(Profile(50));
    ASSERT_EQ(AttackRowCost(0), 50);
    EXPECT_EQ(menu->Label("AttackCostText"), "50");
    EXPECT_EQ(menu->Label("AttackLevelText"), "Lv.1");
    EXPECT_EQ(menu->Label("AttackPowerText"), "30");
    EXPECT_EQ(menu->Label("CriticalPlusDamageText"), "+0");
    EXPECT_EQ(menu->Label("SwipeCountText"), "1");
    EXPECT_EQ(menu->Label("HeldGoldText"), "50");
    EXPECT_TRUE(menu->Find("RedDot").IsActiveSelf());

    menu->Tap("AttackUpgradeButton");
    // 50 gold less a price of 50 leaves 0: having just enough is sufficient.
    EXPECT_EQ(Live().heldGold, 0);
    EXPECT_EQ(Live().attackPower, 31.0f);
    EXPECT_EQ(Page().attackPowerLevel, 2);
    // At level 2 the next price comes from row 1.
    EXPECT_EQ(Page().attackPowerCost, AttackRowCost(1));
    EXPECT_EQ(menu->Label("AttackLevelText"), "Lv.2");
    EXPECT_EQ(menu->Label("AttackCostText"), std::to_string(AttackRowCost(1)));
    EXPECT_EQ(menu->Label("AttackPowerText"), "31");
    EXPECT_EQ(menu->Label("HeldGoldText"), "0");
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(menu->Find("UpgradeEffect").IsActiveSelf()) << "the purchase effect replays";
    EXPECT_TRUE(menu->Find("RedDot").IsActiveSelf()) << "the dot keeps the state of the page's start";

    const game::SaveData stored = Stored();
    EXPECT_EQ(stored.gold, 0);
    EXPECT_EQ(stored.attackPower, 31.0f);
    EXPECT_EQ(stored.attackPowerLevel, 2);
    EXPECT_EQ(stored.attackPowerCost, AttackRowCost(1));
    EXPECT_EQ(stored.criticalDamageLevel, 1);
    EXPECT_EQ(stored.swipeCountLevel, 1);
    EXPECT_TRUE(stored.isTutorialClear) << "the rest of the profile is written with it";

    // The second attempt has 0 gold, so it must leave level and file as they were.
    menu->Tap("AttackUpgradeButton");
    EXPECT_EQ(Popup(), "Not enough gold");
    EXPECT_EQ(Page().attackPowerLevel, 2);
    EXPECT_EQ(Stored().gold, 0);
}

TEST_F(StatsUpgradeTest, EachStatRaisesItsOwnFieldByItsIncrement) {
    Open(Profile(100000));
    menu->Tap("CritUpgradeButton");
    menu->Tap("SwipeUpgradeButton");
    EXPECT_EQ(Live().criticalPlusDamage, 1.0f);
    EXPECT_EQ(Live().swipeCount, 2);
    // Attack keeps its starting 30, which shows that the other two purchases did not touch it.
    EXPECT_EQ(Live().attackPower, 30.0f);
    EXPECT_EQ(menu->Label("CriticalPlusDamageText"), "+1");
    EXPECT_EQ(menu->Label("SwipeCountText"), "2");
    EXPECT_EQ(menu->Label("CriticalLevelText"), "Lv.2");
    EXPECT_EQ(menu->Label("SwipeLevelText"), "Lv.2");
    // Both stats began at level 1, so each purchase is priced from row 0 of its own table.
    const int spent = InitManager::criticalDamageUpgradeList[0]->nextLevelCost +
                      InitManager::swipeCountUpgradeList[0]->nextLevelCost;
    EXPECT_EQ(Live().heldGold, 100000 - spent);
    EXPECT_EQ(Stored().swipeCount, 2);
    EXPECT_EQ(Stored().criticalDamageLevel, 2);
}

TEST_F(StatsUpgradeTest, PricesComeFromTheRowAtTheStoredLevelAndTheLastRowIsTheTop) {
    const int rows = static_cast<int>(InitManager::attackPowerUpgradeList.size());
    ASSERT_GT(rows, 2);
    struct Case {
        int storedLevel;
        int price;
        const char* message;
        int levelAfter;
    };
    // The price row is the stored level less one. In a table of 10 rows, level 9 pays row 8 and
    // reaches 10; level 10 still shows the price of row 9 but cannot buy; level 11 has no row,
    // shows 0 and stays where it is.
    const Case cases[] = {
        {rows - 1, AttackRowCost(rows - 2), "", rows},
        {rows, AttackRowCost(rows - 1), "Max level reached", rows},
        {rows + 1, 0, "Max level reached", rows + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        game::SaveData save = Profile(100000);
        save.attackPowerLevel = c.storedLevel;
        // A made-up price in the save; if it were used, the label below would show it.
        save.attackPowerCost = 12345;
        Open(save);
        EXPECT_EQ(menu->Label("AttackCostText"), std::to_string(c.price)) << "prices are never taken from the save";
        menu->Tap("AttackUpgradeButton");
        EXPECT_EQ(Popup(), c.message);
        EXPECT_EQ(Page().attackPowerLevel, c.levelAfter);
        // An empty message marks the case where the purchase goes through, the only one in which
        // gold is spent.
        EXPECT_EQ(Live().heldGold, c.message[0] == '\0' ? 100000 - c.price : 100000);
    }
}

TEST_F(StatsUpgradeTest, TheRedDotShowsWhenSomeStatBelowTheTopIsAffordable) {
    struct Case {
        int gold;
        int attackLevel;
        bool shown;
    };
    // The critical and swipe levels stay at 1 in the cases below, so their first rows count beside
    // the attack price.
    const int cheapest = std::min({AttackRowCost(0), InitManager::criticalDamageUpgradeList[0]->nextLevelCost,
                                   InitManager::swipeCountUpgradeList[0]->nextLevelCost});
    const int rows = static_cast<int>(InitManager::attackPowerUpgradeList.size());
    // The first two cases sit on either side of the limit, one gold short and exactly enough.
    const Case cases[] = {
        {cheapest - 1, 1, false},
        {cheapest, 1, true},
        {0, rows, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        game::SaveData save = Profile(c.gold);
        save.attackPowerLevel = c.attackLevel;
        Open(save);
        EXPECT_EQ(menu->Find("RedDot").IsActiveSelf(), c.shown);
    }
}

// The press and hold of an upgrade button, at half speed: every step counts scaled time.
class HoldToRepeatTest : public StatsUpgradeTest {
protected:
    // Replaces the base SetUp; its own Open loads the tables as well. The gold is plentiful so
    // that a long hold does not run out of it. A frame of 0.01 s at half speed moves scaled time
    // on by 0.005 s.
    void SetUp() override {
        Open(Profile(1000000));
        engine::Time::SetTimeScale(0.5f);
        menu->world.Simulated()->SetFrameDelta(0.01);
    }
    int Level() const { return Page().attackPowerLevel; }
    /// Scaled seconds since the press at which each purchase happened, holding `realSeconds`.
    std::vector<double> Hold(double realSeconds) {
        const engine::Vector2 button = menu->CentreOf("AttackUpgradeButton");
        menu->Press(button);
        const double pressed = engine::Time::NowPrecise();
        std::vector<double> purchases;
        // The level already accounted for; it trails the live level and catches up after each
        // frame.
        int level = Level();
        const double until = engine::Time::RealTimePrecise() + realSeconds;
        while (engine::Time::RealTimePrecise() < until) {
            menu->Frames(1);
            // Adds one entry per level gained, so two purchases in one frame would be listed twice
            // with the same time.
            for (; level < Level(); ++level) {
                purchases.push_back(engine::Time::NowPrecise() - pressed);
            }
        }
        menu->Release();
        // What was bought while held is already counted in level, so the difference is what the
        // release alone bought.
        released = Level() - level;
        return purchases;
    }

    int released = 0;
};

TEST_F(HoldToRepeatTest, ATapShorterThanTheHoldBuysOnceOnRelease) {
    // Half a real second would be past the 0.3 s threshold if the hold were measured in real time,
    // so this also proves that scaled time is used.
    EXPECT_TRUE(Hold(0.5).empty()) << "0.25 scaled seconds: nothing while held";
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Level(), 2);
}

TEST_F(HoldToRepeatTest, AHoldBuysNothingBeforeThreeTenthsThenOnceEveryTwentiethOfAScaledSecond) {
    // 1.4 real seconds are 0.7 scaled ones.
    const std::vector<double> purchases = Hold(1.4);
    ASSERT_GE(purchases.size(), 6u);
    EXPECT_GE(purchases.front(), 0.35 - 1e-6) << "none at 0.3 s itself";
    // The first purchase comes one interval after the threshold, 0.3 + 0.05 = 0.35; the margin
    // allows for one frame of 0.005 s and rounding.
    EXPECT_LE(purchases.front(), 0.35 + 0.006);
    for (std::size_t i = 1; i < purchases.size(); ++i) {
        EXPECT_NEAR(purchases[i] - purchases[i - 1], 0.05, 0.0051) << i;
    }
    // (0.7 - 0.35) / 0.05 + 1 gives 8 purchases, with one either way for where the frames fall.
    EXPECT_NEAR(static_cast<double>(purchases.size()), (0.7 - 0.35) / 0.05 + 1, 1.0);
    EXPECT_EQ(released, 0) << "the release after a hold adds nothing";
}

}  // namespace
