#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

class CurrencyManager;

/// The menu's stat-upgrade page. Each of the three stats has a level (from 1); the price of the
/// next level is the `nextLevelCost` of the stat's upgrade-table row at index level − 1, and the
/// highest level is the row count. A purchase takes the price from the banked gold, adds the
/// stat's increment to the live profile and saves at once; a refusal only shows its message.
/// The page also owns the menu's message popup and the red dot that tells whether some
/// purchase is affordable (computed at page start and when `RefreshRedDot` is called).
/// The levels and prices of the most recently created page are what the save writes; they stay
/// readable after the menu is unloaded.
class StatsUpgrade : public engine::Component {
public:
    static engine::StrongHandle<StatsUpgrade> instance;

    int attackPowerLevel = 1;
    int criticalDamageLevel = 1;
    int swipeCountLevel = 1;
    int attackPowerIncrease = 1;
    int criticalDamageIncrease = 1;
    int swipeCountIncrease = 1;
    int attackPowerCost = 0;
    int criticalDamageCost = 0;
    int swipeCountCost = 0;

    engine::Handle<engine::Text> attackCostText;
    engine::Handle<engine::Text> criticalCostText;
    engine::Handle<engine::Text> swipeCostText;
    engine::Handle<engine::Text> attackLevelText;
    engine::Handle<engine::Text> criticalLevelText;
    engine::Handle<engine::Text> swipeLevelText;
    engine::Handle<engine::Text> attackPowerText;
    engine::Handle<engine::Text> criticalPlusDamageText;
    engine::Handle<engine::Text> swipeCountText;
    engine::Handle<engine::Text> heldGoldText;
    /// The purchase effect, replayed by hiding and showing it.
    engine::Handle<engine::SceneObject> ptc;
    engine::Handle<engine::SceneObject> messagePanel;
    engine::Handle<engine::Text> messagePanelText;
    engine::Handle<engine::SceneObject> redDot;

    void OnCreate() override;
    /// Takes the levels from the save, prices them from the tables and fills the labels.
    void OnFirstFrame() override;

    void UpgradeAttackPower();
    void UpgradeCriticalPlusDamage();
    void UpgradeSwipeCount();
    /// Shows the popup afresh (hidden, then shown, so its appearance restarts) with `message`.
    void MessagePanel(const std::string& message);
    /// The three stats and the banked gold.
    void RefreshUI();
    /// Shows the red dot exactly when some stat below its top level costs no more than the gold.
    void RefreshRedDot();

private:
    static int GetNextLevelCost_Attack(int level);
    static int GetNextLevelCost_Crit(int level);
    static int GetNextLevelCost_Swipe(int level);
    static bool HasNextLevel_Attack(int level);
    static bool HasNextLevel_Crit(int level);
    static bool HasNextLevel_Swipe(int level);
    /// The three prices and levels.
    void RefreshCostUI();
    /// The purchase steps every stat shares; `raise` adds the stat's increment to the profile.
    void Buy(int& level, int& cost, bool hasNext, int (*nextCost)(int),
             const std::function<void(CurrencyManager&)>& raise);
    void ReplayEffect();
};

}  // namespace game
