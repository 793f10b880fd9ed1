/*
 * Loads the upgrade tables from the local database into static lists that outlast the component.
 * `OnCreate` finds the world's resource loader and resolves the password, then `Open` does the
 * work in a fixed order: log sink, table module, database, row lists. The resolver that lets the
 * database read through the loader is installed just for the initialization step.
 */
#include "game/flow/InitManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"
#include "kvb/LocalDb.h"
#include "tables/GeneratedTables.h"
#include "tables/TablePasswordSetting.h"

std::vector<std::shared_ptr<KVB::AttackPowerUpgradeRow>> InitManager::attackPowerUpgradeList;
std::vector<std::shared_ptr<KVB::CriticalDamageUpgradeRow>> InitManager::criticalDamageUpgradeList;
std::vector<std::shared_ptr<KVB::SwipeCountUpgradeRow>> InitManager::swipeCountUpgradeList;

namespace {

// The resolver reads through the caller's loader only while this opening runs, so no later
// opening reaches a loader that is gone.
class ResolverScope {
public:
    // Remembers the current resolver before replacing it, so that the destructor can put it back,
    // also when `Initialize` throws. Copying is disabled because a second destructor would restore
    // the resolver again.
    explicit ResolverScope(engine::IResourceLoader& loader) : previous(KVB::LocalDb::GetDefaultBinaryResolver()) {
        KVB::LocalDb::SetDefaultBinaryResolver(KVB::LocalDbUtil::FromResources(loader));
    }
    ~ResolverScope() { KVB::LocalDb::SetDefaultBinaryResolver(previous); }
    ResolverScope(const ResolverScope&) = delete;
    ResolverScope& operator=(const ResolverScope&) = delete;

private:
    KVB::LocalDbUtil::BinaryResolver previous;
};

}  // namespace

void InitManager::OnCreate() {
    engine::IResourceLoader& loader = engine::FileServices::In(GetWorld()).GetResources();
    Open(loader, KVB::TablePasswordSetting::Resolve(loader.LoadText(KVB::TablePasswordSetting::ResourcePath)));
}

void InitManager::Open(engine::IResourceLoader& loader, std::string_view password) {
    // Set first, so that lines logged by the steps below already reach the engine's log. Levels
    // other than `Error` are written as `Info`.
    KVB::KvbLog::SetSink([](KVB::KvbLog::Level level, std::string_view line) {
        engine::Log::Write(level == KVB::KvbLog::Level::Error ? engine::LogLevel::Error : engine::LogLevel::Info, line);
    });
    KVB::LoadedModules::Load(KVB::GeneratedTables::Module());
    {
        const ResolverScope scope(loader);
        KVB::LocalDb::Initialize(password);
    }
    // All three lists are built in locals before the first static is touched. If any query throws,
    // the old lists stay together, with no mix of new and old tables.
    auto attack = KVB::LocalDb::GetEnumerable<KVB::AttackPowerUpgradeRow>().ToVector();
    auto critical = KVB::LocalDb::GetEnumerable<KVB::CriticalDamageUpgradeRow>().ToVector();
    auto swipe = KVB::LocalDb::GetEnumerable<KVB::SwipeCountUpgradeRow>().ToVector();
    attackPowerUpgradeList = std::move(attack);
    criticalDamageUpgradeList = std::move(critical);
    swipeCountUpgradeList = std::move(swipe);
}
