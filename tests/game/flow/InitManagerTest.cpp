/*
 * Exercises the loading of the three encrypted upgrade tables into InitManager's static lists,
 * from the blobs the build produced. Some tests add the component to an object and let it start
 * up, which logs a failure; others call InitManager::Open with a resource loader and password of
 * their own, which throws. Two loaders wrap the real one: one records which blobs are requested,
 * the other damages a chosen blob on its way through. Since the lists and the password variable
 * are shared by the whole process, the fixture resets them around each test.
 */
#include "game/flow/InitManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "kvb/EncryptUtil.h"
#include "kvb/KvbException.h"
#include "tables/TablePasswordSetting.h"

namespace {

// The blobs and settings that the build wrote, read through the engine's resources, counting
// which blobs were asked for.
class CountingResources final : public engine::IResourceLoader {
public:
    // Needs SLASHFALL_ASSETS set in the environment; everything is read from the Resources folder
    // below it.
    CountingResources() : inner(std::filesystem::path(std::getenv("SLASHFALL_ASSETS")) / "Resources") {}
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) override {
        // Recorded before the load, so a request that finds nothing is listed too.
        fetched.emplace_back(path);
        return inner.LoadBytes(path);
    }
    std::optional<std::string> LoadText(std::string_view path) override { return inner.LoadText(path); }
    void Unload(std::string_view path) override { inner.Unload(path); }

    engine::Resources inner;
    std::vector<std::string> fetched;
};

struct SourceRow {
    std::string id;
    int level;
    int value;
    int nextLevelCost;
};

// Reads the JSON that the blobs were built from, in file order, so the expected rows come from the
// source tables and not from numbers repeated here. A missing file makes the parse throw, which
// fails the test.
std::vector<SourceRow> SourceRows(const std::string& table) {
    std::ifstream in(std::string(SLASHFALL_SOURCE_DIR) + "/assets/tables/" + table + ".json");
    std::vector<SourceRow> rows;
    for (const auto& entry : nlohmann::json::parse(in)) {
        rows.push_back({entry["id"], entry["level"], entry["value"], entry["nextLevelCost"]});
    }
    return rows;
}

template <class Row>
void ExpectRows(const std::vector<std::shared_ptr<Row>>& loaded, const std::string& table) {
    const std::vector<SourceRow> source = SourceRows(table);
    // Stops here on a size mismatch, because the loop indexes both lists by the same i. It leaves
    // just this function; the calling test goes on to the next table.
    ASSERT_EQ(loaded.size(), source.size()) << table;
    for (std::size_t i = 0; i < source.size(); ++i) {
        EXPECT_EQ(loaded[i]->id(), source[i].id);
        EXPECT_EQ(loaded[i]->level, source[i].level);
        EXPECT_EQ(loaded[i]->value, source[i].value);
        EXPECT_EQ(loaded[i]->nextLevelCost, source[i].nextLevelCost);
    }
}

class InitManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("SLASHFALL_TABLE_PASSWORD");
        // The lists are static and outlive the world, so rows from an earlier test would otherwise
        // hide a load that did nothing.
        InitManager::attackPowerUpgradeList.clear();
        InitManager::criticalDamageUpgradeList.clear();
        InitManager::swipeCountUpgradeList.clear();
    }
    void TearDown() override { ::unsetenv("SLASHFALL_TABLE_PASSWORD"); }
    void Create() { world.CreateObject("InitManager").AddComponent<InitManager>(); }

    engine::World world;
};

TEST_F(InitManagerTest, CreationFillsTheThreeArraysFromTheBuiltBlobsInRowOrder) {
    Create();
    ExpectRows(InitManager::attackPowerUpgradeList, "AttackPowerUpgrade");
    ExpectRows(InitManager::criticalDamageUpgradeList, "CriticalDamageUpgrade");
    ExpectRows(InitManager::swipeCountUpgradeList, "SwipeCountUpgrade");
    // The save file's starting prices.
    EXPECT_EQ(InitManager::attackPowerUpgradeList[0]->nextLevelCost, 50);
    EXPECT_EQ(InitManager::criticalDamageUpgradeList[0]->nextLevelCost, 50);
    EXPECT_EQ(InitManager::swipeCountUpgradeList[0]->nextLevelCost, 100);
}

TEST_F(InitManagerTest, AWrongPasswordFailsAtTheFirstTableAndKeepsTheArrays) {
    CountingResources resources;
    const std::string configured = KVB::TablePasswordSetting::FromJson(*resources.LoadText("Config/tables"));
    // A successful opening first, so that there are rows for the failed one to leave alone.
    InitManager::Open(resources, configured);
    const auto attack = InitManager::attackPowerUpgradeList;
    ASSERT_EQ(attack.size(), 30u);
    resources.fetched.clear();

    std::string wrong = configured;
    // Changes one character and keeps the length, so the password passes the length check and
    // fails on the key itself. An ending 'x' becomes 'y' and anything else becomes 'x', so the
    // result differs in either case.
    wrong.back() = wrong.back() == 'x' ? 'y' : 'x';
    try {
        InitManager::Open(resources, wrong);
        FAIL() << "opened with a wrong password";
    } catch (const KVB::KvbException& e) {
        // The failure arrives wrapped: the outer exception carries a list of inner ones, here a
        // single one for the first table.
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_EQ(KVB::MessageOf(e.InnerExceptions()[0]), KVB::EncryptUtil::WrongKeyMessage);
    }
    // One request in all: after the first table fails, the other two blobs are not even read.
    EXPECT_EQ(resources.fetched, std::vector<std::string>{"KVB_Binary/AttackPowerUpgrade"});
    // Compares shared pointers, so the list must still hold the same row objects, not equal copies
    // loaded again. The copy in attack keeps those rows alive, so a new row cannot reuse their
    // addresses.
    EXPECT_EQ(InitManager::attackPowerUpgradeList, attack);
    EXPECT_EQ(InitManager::swipeCountUpgradeList.size(), 30u);
}

TEST_F(InitManagerTest, AFailedStartIsLoggedAndLeavesEmptyArrays) {
    ::setenv("SLASHFALL_TABLE_PASSWORD", "0123456789abcdef", 1);
    // The capture has to exist before Create, since the tables are loaded while the component
    // starts.
    engine::LogCapture log;
    Create();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, KVB::EncryptUtil::WrongKeyMessage));
    // The password that was tried must not end up in the log.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "0123456789abcdef"));
    EXPECT_TRUE(InitManager::attackPowerUpgradeList.empty());
    EXPECT_TRUE(InitManager::criticalDamageUpgradeList.empty());
    EXPECT_TRUE(InitManager::swipeCountUpgradeList.empty());
}

// The built blobs, with one of them replaced.
class DamagingResources final : public engine::IResourceLoader {
public:
    DamagingResources(std::string damagedPath, std::function<void(std::vector<std::uint8_t>&)> damage)
        : path(std::move(damagedPath)), change(std::move(damage)) {}
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view asked) override {
        std::optional<std::vector<std::uint8_t>> bytes = inner.LoadBytes(asked);
        if (bytes && asked == path) {
            // Alters the loaded bytes in memory; the blob on disk stays intact for the other
            // tests.
            change(*bytes);
        }
        return bytes;
    }
    std::optional<std::string> LoadText(std::string_view asked) override { return inner.LoadText(asked); }
    void Unload(std::string_view asked) override { inner.Unload(asked); }

private:
    CountingResources inner;
    std::string path;
    std::function<void(std::vector<std::uint8_t>&)> change;
};

TEST_F(InitManagerTest, AFailedBlobIsNamedInTheFailure) {
    // Each case damages one blob differently: cut to 60 bytes, first byte replaced, or one bit
    // flipped at byte 50. The flipped bit is reported with the same message as a wrong key,
    // although the password is right.
    const struct {
        const char* blob;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        std::string_view reason;
    } cases[] = {
        {"KVB_Binary/CriticalDamageUpgrade", [](std::vector<std::uint8_t>& b) { b.resize(60); }, "corrupt"},
        {"KVB_Binary/SwipeCountUpgrade", [](std::vector<std::uint8_t>& b) { b[0] = 'X'; }, "bad magic"},
        {"KVB_Binary/AttackPowerUpgrade", [](std::vector<std::uint8_t>& b) { b[50] ^= 1; }, KVB::EncryptUtil::WrongKeyMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blob);
        DamagingResources resources(c.blob, c.damage);
        const std::string password = KVB::TablePasswordSetting::FromJson(*resources.LoadText("Config/tables"));
        try {
            InitManager::Open(resources, password);
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << "opened";
        } catch (const KVB::KvbException& e) {
            // For the first case the full text is "One or more errors occurred.
            // (KVB_Binary/CriticalDamageUpgrade: corrupt)", so the message leads straight to the
            // blob.
            EXPECT_EQ(std::string(e.what()), "One or more errors occurred. (" + std::string(c.blob) + ": " + std::string(c.reason) + ")");
        }
    }
}

TEST_F(InitManagerTest, TheEnvironmentOverridesTheConfiguredPassword) {
    CountingResources resources;
    ::setenv("SLASHFALL_TABLE_PASSWORD", KVB::TablePasswordSetting::FromJson(*resources.LoadText("Config/tables")).c_str(), 1);
    // The JSON passed in holds a different password, so getting the variable's value back proves
    // that it wins.
    EXPECT_EQ(KVB::TablePasswordSetting::Resolve(std::string(R"({"tablePassword": "not-the-one-used"})")),
              std::getenv("SLASHFALL_TABLE_PASSWORD"));
    ::setenv("SLASHFALL_TABLE_PASSWORD", "too short", 1);
    // The variable now holds nine characters. The start-up must reject it with the length message
    // instead of falling back to the configured password.
    engine::LogCapture log;
    Create();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "the table password must be 16 characters"));
}

}  // namespace
