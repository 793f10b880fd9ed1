#pragma once

#include <string_view>

#include "tables/UpgradeTable.h"

namespace KVB {

/// Names of the attack power upgrade table.
struct AttackPowerUpgrade {
    static constexpr std::string_view Name = "AttackPowerUpgrade";
};
/// Names of the critical damage upgrade table.
struct CriticalDamageUpgrade {
    static constexpr std::string_view Name = "CriticalDamageUpgrade";
};
/// Names of the swipe count upgrade table.
struct SwipeCountUpgrade {
    static constexpr std::string_view Name = "SwipeCountUpgrade";
};

using AttackPowerUpgradeRow = UpgradeRow<AttackPowerUpgrade>;
using AttackPowerUpgradeTable = UpgradeTable<AttackPowerUpgrade>;
using CriticalDamageUpgradeRow = UpgradeRow<CriticalDamageUpgrade>;
using CriticalDamageUpgradeTable = UpgradeTable<CriticalDamageUpgrade>;
using SwipeCountUpgradeRow = UpgradeRow<SwipeCountUpgrade>;
using SwipeCountUpgradeTable = UpgradeTable<SwipeCountUpgrade>;

}  // namespace KVB
