#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/IResourceLoader.h"
#include "tables/UpgradeTables.h"

/// Opens the table database at creation and keeps the three upgrade tables as row arrays in
/// the blobs' row order, for the stat-upgrade page. The password is the table password
/// setting (the shipped resource "Config/tables", overridden by SLASHFALL_TABLE_PASSWORD).
/// Every creation opens the database again and replaces the arrays; a failed opening leaves
/// them as they were (empty on the first start) and its failure is logged at error level.
class InitManager : public engine::Component {
public:
    static std::vector<std::shared_ptr<KVB::AttackPowerUpgradeRow>> attackPowerUpgradeList;
    static std::vector<std::shared_ptr<KVB::CriticalDamageUpgradeRow>> criticalDamageUpgradeList;
    static std::vector<std::shared_ptr<KVB::SwipeCountUpgradeRow>> swipeCountUpgradeList;

    void OnCreate() override;

    /// Opens the database synchronously from the blobs that `loader` reads, with `password`,
    /// and replaces the three arrays. Throws the opening's failure, leaving the arrays as they were.
    static void Open(engine::IResourceLoader& loader, std::string_view password);
};
