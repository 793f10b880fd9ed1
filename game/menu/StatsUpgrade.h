#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// The menu's stat-upgrade page. For now only what the save reads: the levels and prices of the
/// most recently created page, which stay readable after the menu is unloaded.
class StatsUpgrade : public engine::Component {
public:
    static engine::StrongHandle<StatsUpgrade> instance;

    int attackPowerLevel = 1;
    int criticalDamageLevel = 1;
    int swipeCountLevel = 1;
    int attackPowerCost = 0;
    int criticalDamageCost = 0;
    int swipeCountCost = 0;

    void OnCreate() override;
};

}  // namespace game
