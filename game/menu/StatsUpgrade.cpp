/*
 * Sells stat levels for gold. The page holds a level and a cached price per stat, while the gold
 * and the stat values live in CurrencyManager and the price rows in InitManager's lists. The three
 * upgrade methods differ only in what they pass to Buy, which changes both sides, redraws the
 * labels and saves. The save, the currency profile and the lists must be ready before the page's
 * first frame.
 */
#include "game/menu/StatsUpgrade.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/InitManager.h"
#include "game/flow/SaveManager.h"

namespace game {
namespace {

// The price at `level`: the row at index level − 1, or 0 outside the rows.
template <class Row>
int NextLevelCost(const std::vector<std::shared_ptr<Row>>& rows, int level) {
    // With 5 rows, level 1 reads row 0 and level 5 reads row 4; level 0, level 6 or a null row
    // gives 0.
    const int index = level - 1;
    if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(index)]) {
        return 0;
    }
    return rows[static_cast<std::size_t>(index)]->nextLevelCost;
}

template <class Row>
bool HasNextLevel(const std::vector<std::shared_ptr<Row>>& rows, int level) {
    // With 5 rows, level 4 can still rise to 5 but level 5 cannot, although NextLevelCost still
    // finds a price in the last row. A price alone therefore never tells whether a level is for
    // sale.
    return level < static_cast<int>(rows.size());
}

// An unset label is skipped, so a page may leave out some of its texts.
void SetText(const engine::Handle<engine::Text>& label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

// Fixed point with no decimals, as the stats are shown.
std::string NoDecimals(float value) { return std::to_string(std::llround(value)); }

}  // namespace

engine::StrongHandle<StatsUpgrade> StatsUpgrade::instance;

void StatsUpgrade::OnCreate() { instance = this; }

void StatsUpgrade::OnFirstFrame() {
    const SaveData data = SaveManager::instance->Load();
    attackPowerLevel = data.attackPowerLevel;
    criticalDamageLevel = data.criticalDamageLevel;
    swipeCountLevel = data.swipeCountLevel;
    // Prices follow from the levels just loaded, and both must be set before the refreshes below,
    // which show them and compare them with the gold.
    attackPowerCost = GetNextLevelCost_Attack(attackPowerLevel);
    criticalDamageCost = GetNextLevelCost_Crit(criticalDamageLevel);
    swipeCountCost = GetNextLevelCost_Swipe(swipeCountLevel);
    RefreshCostUI();
    RefreshUI();
    RefreshRedDot();
}

int StatsUpgrade::GetNextLevelCost_Attack(int level) { return NextLevelCost(InitManager::attackPowerUpgradeList, level); }
int StatsUpgrade::GetNextLevelCost_Crit(int level) { return NextLevelCost(InitManager::criticalDamageUpgradeList, level); }
int StatsUpgrade::GetNextLevelCost_Swipe(int level) { return NextLevelCost(InitManager::swipeCountUpgradeList, level); }
bool StatsUpgrade::HasNextLevel_Attack(int level) { return HasNextLevel(InitManager::attackPowerUpgradeList, level); }
bool StatsUpgrade::HasNextLevel_Crit(int level) { return HasNextLevel(InitManager::criticalDamageUpgradeList, level); }
bool StatsUpgrade::HasNextLevel_Swipe(int level) { return HasNextLevel(InitManager::swipeCountUpgradeList, level); }

// `level` and `cost` refer to the page's own fields, so changing them here updates the stat
// itself. `hasNext` is worked out by the caller for the level before the purchase.
void StatsUpgrade::Buy(int& level, int& cost, bool hasNext, int (*nextCost)(int),
                       const std::function<void(CurrencyManager&)>& raise) {
    // Tested before the gold, because at the top level the cached price no longer stands for a
    // purchase.
    if (!hasNext) {
        MessagePanel("Max level reached");
        return;
    }
    CurrencyManager& profile = *CurrencyManager::instance;
    // Gold equal to the price is enough: 100 gold at a price of 100 buys the level and leaves 0.
    if (profile.heldGold < cost) {
        MessagePanel("Not enough gold");
        return;
    }
    profile.heldGold -= cost;
    ++level;
    raise(profile);
    // Priced from the level already raised: going from 1 to 2 replaces the price in row 0 with the
    // one in row 1. The old price had to be deducted before this.
    cost = nextCost(level);
    RefreshUI();
    RefreshCostUI();
    ReplayEffect();
    // Saving comes last, so that the gold, the stat, the level and the next price have all changed
    // by then.
    SaveManager::instance->SaveCurrentPlayerData();
}

void StatsUpgrade::UpgradeAttackPower() {
    Buy(attackPowerLevel, attackPowerCost, HasNextLevel_Attack(attackPowerLevel), GetNextLevelCost_Attack,
        [this](CurrencyManager& profile) { profile.attackPower += static_cast<float>(attackPowerIncrease); });
}

void StatsUpgrade::UpgradeCriticalPlusDamage() {
    Buy(criticalDamageLevel, criticalDamageCost, HasNextLevel_Crit(criticalDamageLevel), GetNextLevelCost_Crit,
        [this](CurrencyManager& profile) { profile.criticalPlusDamage += static_cast<float>(criticalDamageIncrease); });
}

void StatsUpgrade::UpgradeSwipeCount() {
    Buy(swipeCountLevel, swipeCountCost, HasNextLevel_Swipe(swipeCountLevel), GetNextLevelCost_Swipe,
        [this](CurrencyManager& profile) { profile.swipeCount += swipeCountIncrease; });
}

void StatsUpgrade::ReplayEffect() {
    if (ptc) {
        // Switching off first matters when the effect is still active from the previous purchase;
        // showing it again would otherwise change nothing.
        ptc->SetActive(false);
        ptc->SetActive(true);
    }
}

void StatsUpgrade::MessagePanel(const std::string& message) {
    // The popup and its label are checked separately, so the text is set even when there is no
    // popup object.
    if (messagePanel) {
        messagePanel->SetActive(false);
        messagePanel->SetActive(true);
    }
    SetText(messagePanelText, message);
}

void StatsUpgrade::RefreshCostUI() {
    SetText(attackCostText, std::to_string(attackPowerCost));
    SetText(criticalCostText, std::to_string(criticalDamageCost));
    SetText(swipeCostText, std::to_string(swipeCountCost));
    SetText(attackLevelText, "Lv." + std::to_string(attackPowerLevel));
    SetText(criticalLevelText, "Lv." + std::to_string(criticalDamageLevel));
    SetText(swipeLevelText, "Lv." + std::to_string(swipeCountLevel));
}

void StatsUpgrade::RefreshUI() {
    const CurrencyManager& profile = *CurrencyManager::instance;
    // llround rounds halves away from zero, so 12.5 is shown as 13; the profile keeps the
    // fraction.
    SetText(attackPowerText, NoDecimals(profile.attackPower));
    SetText(criticalPlusDamageText, "+" + NoDecimals(profile.criticalPlusDamage));
    SetText(swipeCountText, std::to_string(profile.swipeCount));
    SetText(heldGoldText, std::to_string(profile.heldGold));
}

void StatsUpgrade::RefreshRedDot() {
    if (!redDot) {
        return;
    }
    const int gold = CurrencyManager::instance->heldGold;
    // Each price is paired with its level check, since a price of 0 from a missing row would
    // otherwise pass for any gold that is not negative.
    const bool affordable = (gold >= attackPowerCost && HasNextLevel_Attack(attackPowerLevel)) ||
                            (gold >= criticalDamageCost && HasNextLevel_Crit(criticalDamageLevel)) ||
                            (gold >= swipeCountCost && HasNextLevel_Swipe(swipeCountLevel));
    redDot->SetActive(affordable);
}

}  // namespace game
