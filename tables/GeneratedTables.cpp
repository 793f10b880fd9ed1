#include "tables/GeneratedTables.h"

#include "tables/UpgradeTables.h"

namespace KVB {

const TypeModule& GeneratedTables::Module() {
    static const TypeModule module("tables", {
                                                 &AttackPowerUpgradeRow::StaticType(),
                                                 &AttackPowerUpgradeTable::StaticType(),
                                                 &CriticalDamageUpgradeRow::StaticType(),
                                                 &CriticalDamageUpgradeTable::StaticType(),
                                                 &SwipeCountUpgradeRow::StaticType(),
                                                 &SwipeCountUpgradeTable::StaticType(),
                                             });
    return module;
}

}  // namespace KVB
