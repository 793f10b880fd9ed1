#pragma once

#include "kvb/TypeModule.h"

namespace KVB {

/// The module of the generated tables, in their discovery order: AttackPowerUpgradeTable,
/// CriticalDamageUpgradeTable, SwipeCountUpgradeTable, each with its row class. The program
/// loads it (`LoadedModules::Load`) before it opens the database.
class GeneratedTables {
public:
    static const TypeModule& Module();
};

}  // namespace KVB
