/*
 * Tests the whole life of the player's save file: first start, loading, damaged files, saving,
 * clean-up and deletion. Each test prepares playerData.json in a temporary folder, loads the Boot
 * scene, which builds the persistent services, and then inspects the live profile, the file on
 * disk and the log. Loading copies the file into CurrencyManager; saving gathers the profile, the
 * upgrade page's levels and prices and the infinity record into a SaveData and writes it. The
 * managers are reached through static instances, so what one world or case leaves behind matters
 * to the next.
 */
#include "game/flow/SaveManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/io/Json.h"
#include "game/content/PersistentServices.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/StageManager.h"
#include "game/menu/StatsUpgrade.h"
#include "tests/engine/io/TempFolder.h"

namespace {

using engine::LogLevel;
using game::CurrencyManager;
using game::SaveData;
using game::SaveManager;

// The app's first scene on a fresh data folder, with a stand-in for the in-game scene.
class SaveTest : public testing::Test {
protected:
    SaveTest() {
        UseDataFolder(world);
        // These two static handles keep the last page's and last run's values after their objects
        // are gone, and saving reads them. Without the resets a test would write numbers left by
        // an earlier one.
        game::StatsUpgrade::instance.Reset();
        game::StageManager::instance.Reset();
        world.RegisterScene("Boot", [](engine::World& w) { game::PersistentServices::Build(w); });
        world.RegisterScene("03.Ingame", [](engine::World& w) { w.CreateObject("Ingame"); });
        world.RegisterScene("02.Menu", [](engine::World& w) { w.CreateObject("StatsUpgrade").AddComponent<game::StatsUpgrade>(); });
    }

    // Must run before Boot is loaded, because the save manager reads its file from this folder
    // during start-up.
    void UseDataFolder(engine::World& target) const {
        target.AddSystem<engine::FileServices>(engine::AssetPaths::FromEnvironment(), engine::PersistentData(folder.Path()));
    }
    // After the frame the active scene tells how the start went: still Boot when the stored
    // tutorial flag is set, otherwise 03.Ingame.
    void Start() {
        world.LoadSceneNow("Boot");
        world.Frame();
    }
    // A start of the game in a world of its own, whose in-game scene is empty.
    void StartFresh(engine::World& app) const {
        UseDataFolder(app);
        app.RegisterScene("Boot", [](engine::World& w) { game::PersistentServices::Build(w); });
        app.RegisterScene("03.Ingame", [](engine::World&) {});
        app.LoadSceneNow("Boot");
        app.Frame();
    }
    std::filesystem::path SaveFile() const { return folder.Path() / "playerData.json"; }
    // Uses the game's own serializer, so a stored file holds every member; tests that need an
    // incomplete or broken file write the text themselves.
    void Store(const SaveData& data) const { folder.Write("playerData.json", engine::Json::WritePretty(data)); }
    // Valid once a start has built the services. It follows the static instance, so after
    // StartFresh it is the profile of that other world.
    static CurrencyManager& Profile() { return *CurrencyManager::instance; }
    static SaveManager& Saves() { return *SaveManager::instance; }

    // Declared before the world, so it is destroyed after it: the folder still exists while the
    // world and its services shut down.
    TempFolder folder;
    engine::World world;
};

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// With the flag set a start stays in Boot, which keeps the scene change out of tests that are
// about something else.
SaveData ClearedTutorial() {
    SaveData data;
    data.isTutorialClear = true;
    return data;
}

TEST_F(SaveTest, AFirstStartTakesTheDefaultsWritesNothingAndSendsThePlayerToTheInGameScene) {
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "⚠️ 저장된 데이터가 없습니다. 새 데이터 생성"));
    EXPECT_FLOAT_EQ(Profile().attackPower, 30.0f);
    EXPECT_EQ(Profile().swipeCount, 1);
    EXPECT_EQ(Profile().heldGold, 0);
    EXPECT_FALSE(Profile().tutorialClear);
    // Starting with defaults does not count as having a save, and nothing reaches the disk until
    // the first real save.
    EXPECT_FALSE(Saves().hasSaveFile());
    EXPECT_EQ(world.ActiveSceneName(), "03.Ingame");
    EXPECT_NE(world.FindObject("CurrencyManager"), nullptr) << "the profile outlives the load";
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(SaveTest, AStoredProfileIsCopiedAndAClearedTutorialStaysInTheFirstScene) {
    SaveData stored = ClearedTutorial();
    stored.gold = 1234;
    stored.attackPower = 41.5f;
    stored.criticalPlusDamage = 2.25f;
    stored.swipeCount = 3;
    // Setting one chapter flag and checking that its neighbour stays false catches members copied
    // to the wrong place.
    stored.chaper2Clear = true;
    stored.chapter3BestStage = 12;
    stored.userName = "닌자";
    stored.isNameSetting = true;
    Store(stored);
    Start();
    EXPECT_TRUE(Saves().hasSaveFile());
    EXPECT_EQ(world.ActiveSceneName(), "Boot");
    EXPECT_EQ(Profile().heldGold, 1234);
    EXPECT_FLOAT_EQ(Profile().attackPower, 41.5f);
    EXPECT_FLOAT_EQ(Profile().criticalPlusDamage, 2.25f);
    EXPECT_EQ(Profile().swipeCount, 3);
    EXPECT_TRUE(Profile().chaper2Clear);
    EXPECT_FALSE(Profile().chaper1Clear);
    EXPECT_EQ(Profile().chapter3BestStage, 12);
    EXPECT_EQ(Profile().userName, "닌자");
    EXPECT_TRUE(Profile().isNameSetting);
}

TEST_F(SaveTest, TheWrittenFileHasTheTwentyMembersInOrderWithTheirJsonTypes) {
    Store(ClearedTutorial());
    Start();
    Profile().heldGold = 77;
    // A whole number on purpose: it has to be written as 31.0, since a plain 31 would parse as an
    // integer and fail the type check below.
    Profile().attackPower = 31.0f;
    Profile().userName = "ninja";
    Saves().SaveCurrentPlayerData();

    const std::string text = TempFolder::Read(SaveFile());
    EXPECT_NE(text.find("\n    \"gold\": 77,\n"), std::string::npos) << "pretty-printed:\n" << text;
    // The ordered type keeps members as they stand in the file; the plain json type would sort
    // them by key and hide a wrong order.
    const nlohmann::ordered_json file = engine::Json::Parse(text);
    enum Type { Integer, Float, Boolean, String };
    const std::vector<std::pair<std::string, Type>> members = {
        {"gold", Integer}, {"attackPower", Float}, {"criticalPlusDamage", Float}, {"swipeCount", Integer},
        {"attackPowerLevel", Integer}, {"criticalDamageLevel", Integer}, {"swipeCountLevel", Integer},
        {"attackPowerCost", Integer}, {"criticalDamageCost", Integer}, {"swipeCountCost", Integer},
        {"infinityModeTopStage", Integer}, {"isTutorialClear", Boolean}, {"chaper1Clear", Boolean},
        {"chaper2Clear", Boolean}, {"chaper3Clear", Boolean}, {"chapter1BestStage", Integer},
        {"chapter2BestStage", Integer}, {"chapter3BestStage", Integer}, {"userName", String},
        {"isNameSetting", Boolean},
    };
    // Checked before the walk, which moves one iterator through the file in step with the list and
    // would otherwise run past the end.
    ASSERT_EQ(file.size(), members.size());
    auto member = file.begin();
    for (const auto& [key, type] : members) {
        SCOPED_TRACE(key);
        EXPECT_EQ(member.key(), key);
        switch (type) {
            case Integer: EXPECT_TRUE(member->is_number_integer()); break;
            case Float: EXPECT_TRUE(member->is_number_float()); break;
            case Boolean: EXPECT_TRUE(member->is_boolean()); break;
            case String: EXPECT_TRUE(member->is_string()); break;
        }
        ++member;
    }
    EXPECT_EQ(file["attackPower"].get<float>(), 31.0f);
    EXPECT_EQ(file["userName"], "ninja");
}

// A file with just three members is a valid save: the others take their defaults one by one,
// without the file being rejected.
TEST_F(SaveTest, MembersMissingFromTheFileTakeTheirDefaults) {
    folder.Write("playerData.json", R"({"gold": 7, "isTutorialClear": true, "userName": "닌자"})");
    Start();
    const SaveData loaded = Saves().Load();
    EXPECT_EQ(loaded.gold, 7);
    EXPECT_EQ(loaded.userName, "닌자");
    EXPECT_TRUE(loaded.isTutorialClear);
    EXPECT_FLOAT_EQ(loaded.attackPower, 30.0f);
    EXPECT_EQ(loaded.swipeCount, 1);
    EXPECT_EQ(loaded.criticalDamageLevel, 1);
    EXPECT_EQ(loaded.swipeCountCost, 100);
    EXPECT_FALSE(loaded.isNameSetting);
}

// Covers files that cannot be used as a whole. Each one must be reported with its reason, moved to
// a copy aside, replaced by defaults in memory, and must not block the next save.
TEST_F(SaveTest, AnUnusableFileIsReportedKeptAsideAndReplacedByTheNextSave) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
        std::optional<std::string> keptText;  // what the copy aside holds, when it is a plain file
    };
    const auto text = [](std::string contents) {
        // Captures the text by value, because the returned function runs long after the parameter
        // is gone.
        return [contents](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << contents; };
    };
    // Around 200,000 bytes, well below the size limit, so it is the nesting limit of 32 that has
    // to reject it. Without that limit a recursive reader could exhaust the stack.
    const std::string deep = "{\"gold\": 1, \"userName\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // 2 << 20 is 2,097,152 characters, twice the limit of 1,048,576 bytes. The text is otherwise
    // valid JSON, so size is the sole reason to refuse it.
    const std::string huge = "{\"userName\": \"" + std::string(2 << 20, 'a') + "\"}";
    // The last three are not plain files. Opening a FIFO without a writer would block, and
    // /dev/zero has no end, so the type must be checked before reading; they have no text to
    // compare afterwards.
    const Case cases[] = {
        {"not JSON", text("{\"gold\": 12,"), "parse error", "{\"gold\": 12,"},
        {"not an object", text("[1, 2, 3]"), "SaveData must be a JSON object, but is array", "[1, 2, 3]"},
        {"empty", text(""), "the text is empty", ""},
        {"nested ten thousand deep", text(deep), "nested deeper than 32 levels", deep},
        {"larger than a save can be", text(huge), "larger than 1048576 bytes", huge},
        {"a FIFO", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0644); }, "not a regular file", {}},
        {"a link to an endless device", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "not a regular file", {}},
        {"a symlink loop", [](const std::filesystem::path& file) { std::filesystem::create_symlink(file, file); },
         "Too many levels of symbolic links", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder for each case, so that the copy aside gets number 1 every time.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        c.make(SaveFile());
        engine::LogCapture log;
        // A world per case, destroyed at the end of the pass, so each file meets a complete start
        // and not a running game.
        engine::World app;
        StartFresh(app);

        // Guarantees that the search below finds an entry before it is dereferenced.
        ASSERT_GE(log.Count(LogLevel::Error), 1);
        const std::string firstError = std::find_if(log.Entries().begin(), log.Entries().end(), [](const engine::LogEntry& e) {
                                           return e.level == LogLevel::Error;
                                       })->message;
        // rfind with position 0 finds the text at the very beginning or not at all, which makes
        // this a test for the prefix.
        EXPECT_EQ(firstError.rfind("❌ 저장 데이터를 읽을 수 없습니다: " + SaveFile().string() + " (", 0), 0u) << firstError;
        EXPECT_NE(firstError.find(c.reason), std::string::npos) << firstError;
        EXPECT_FLOAT_EQ(Profile().attackPower, 30.0f);
        EXPECT_FALSE(Profile().tutorialClear);
        const std::filesystem::path aside = folder.Path() / "playerData.corrupt-1.json";
        // symlink_status looks at the link itself. Following it would fail on the loop and would
        // describe the device for the other link.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
        if (c.keptText) {
            EXPECT_EQ(TempFolder::Read(aside), *c.keptText);
        }
        // The bad file was moved, not copied, so the name is free for the save below.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(SaveFile())));

        Saves().SaveCurrentPlayerData();
        EXPECT_EQ(engine::Json::Read<SaveData>(TempFolder::Read(SaveFile())).attackPower, 30.0f);
    }
}

// Covers files that parse but hold one bad member. Unlike a wholly unusable file, such a save
// stays in use: the member falls back to its default and the player keeps everything else.
TEST_F(SaveTest, AMemberOfTheWrongTypeOrOutOfRangeTakesItsDefaultAndTheRestIsKept) {
    struct Case {
        const char* member;
        const char* value;
        const char* problem;
    };
    // The numbers sit just past what the types hold: 2147483648 is one more than the largest int,
    // 4294967296 would become 0 if cut to 32 bits, and 1e39 exceeds the largest float, about
    // 3.4e38. Others fit the type but break a lower bound, such as a level below 1.
    const Case cases[] = {
        {"userName", "null", "userName: "},
        {"gold", "1e300", "gold: 1e+300 is out of range"},
        {"gold", "2147483648", "gold: 2147483648 is out of range"},
        {"gold", "4294967296", "gold: 4294967296 is out of range"},
        {"gold", "-5", "gold: -5 is below 0"},
        {"gold", "\"lots\"", "gold: must be a number, but is string"},
        {"attackPower", "1e39", "attackPower: 1e+39 is out of range"},
        {"attackPower", "-1", "attackPower: -1.000000 is out of range"},
        {"swipeCount", "0", "swipeCount: 0 is below 1"},
        {"attackPowerLevel", "-3", "attackPowerLevel: -3 is below 1"},
        {"swipeCountCost", "true", "swipeCountCost: must be a number, but is boolean"},
        {"chapter2BestStage", "2.5", "chapter2BestStage: 2.5 is not a whole number"},
        {"chaper1Clear", "1", "chaper1Clear: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value);
        game::StatsUpgrade::instance.Reset();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // Every member valid but the one under test, which the later duplicate key replaces.
        nlohmann::ordered_json stored = engine::Json::Parse(engine::Json::WritePretty(ClearedTutorial()));
        // Values that differ from the defaults, so a member that was kept can be told from one
        // that was reset.
        stored["gold"] = 321;
        stored["attackPowerLevel"] = 4;
        stored["userName"] = "닌자";
        std::string text = engine::Json::Pretty(stored);
        // The pretty text ends in a newline and a brace. Inserting two characters before the end
        // puts the extra member after the last one, for example a comma, a new line and "gold":
        // -5.
        text.insert(text.size() - 2, ",\n    \"" + std::string(c.member) + "\": " + c.value);
        folder.Write("playerData.json", text);
        engine::LogCapture log;
        engine::World app;
        StartFresh(app);

        // Warnings alone: an error here would mean the file had been treated as unusable.
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "⚠️ 저장 데이터 항목을 기본값으로 읽었습니다: " + SaveFile().string() +
                                                        " (" + c.problem))
            << "one warning names the member";
        EXPECT_TRUE(Profile().tutorialClear) << "the profile is not thrown away";
        EXPECT_EQ(app.ActiveSceneName(), "Boot");
        // A second load of the same file, which must not make a second copy aside; the checks
        // below look for that.
        const SaveData loaded = Saves().Load();
        const SaveData defaults;
        // Just the member under test goes back to its default: in the gold cases this is the
        // default, in the others 321.
        EXPECT_EQ(loaded.gold, c.member == std::string("gold") ? defaults.gold : 321);
        EXPECT_EQ(loaded.userName, c.member == std::string("userName") ? defaults.userName : "닌자");
        EXPECT_EQ(loaded.attackPowerLevel, c.member == std::string("attackPowerLevel") ? 1 : 4);
        // Stored with the default value, so it reads 30 in the attackPower cases as well as in the
        // rest.
        EXPECT_FLOAT_EQ(loaded.attackPower, 30.0f);
        EXPECT_EQ(loaded.swipeCount, 1);
        EXPECT_EQ(TempFolder::Read(folder.Path() / "playerData.corrupt-1.json"), text) << "the original is copied aside";
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "playerData.corrupt-2.json")) << "once, not at every load";
        // The file is copied here, not moved, because its good members are still needed if the
        // game ends before the next save.
        EXPECT_EQ(TempFolder::Read(SaveFile()), text) << "the file itself waits for the next save";
    }
}

// Puts values into the live profile that JSON or the loader could not take back, and checks that
// saving brings them into range, so that the game does not write a file it would later complain
// about.
TEST_F(SaveTest, EverySaveWrittenReadsBackWithoutAWarningAcrossExtremeProfiles) {
    struct Case {
        const char* what;
        std::function<void(CurrencyManager&)> change;
        std::function<void(const SaveData&)> check;
    };
    // Out-of-range values go to the nearest limit: infinity becomes the largest float, and the
    // smallest int becomes 0 for gold but 1 for the swipe count. NaN has no nearest limit and
    // takes the default, 30 or 0. In the name, each of the two invalid bytes becomes a three-byte
    // replacement character, so 9 bytes grow to 13; the explicit lengths are needed because of the
    // zero byte inside.
    const Case cases[] = {
        {"infinite stats", [](CurrencyManager& p) { p.attackPower = inf; p.criticalPlusDamage = -inf; },
         [](const SaveData& d) { EXPECT_EQ(d.attackPower, std::numeric_limits<float>::max()); EXPECT_EQ(d.criticalPlusDamage, 0.0f); }},
        {"NaN stats", [](CurrencyManager& p) { p.attackPower = std::nanf(""); p.criticalPlusDamage = std::nanf(""); },
         [](const SaveData& d) { EXPECT_EQ(d.attackPower, 30.0f); EXPECT_EQ(d.criticalPlusDamage, 0.0f); }},
        {"the largest values", [](CurrencyManager& p) { p.heldGold = intMax; p.swipeCount = intMax; p.chapter1BestStage = intMax; p.attackPower = 3.4e38f; },
         [](const SaveData& d) { EXPECT_EQ(d.gold, intMax); EXPECT_EQ(d.swipeCount, intMax); EXPECT_EQ(d.chapter1BestStage, intMax); EXPECT_EQ(d.attackPower, 3.4e38f); }},
        {"the smallest values", [](CurrencyManager& p) { p.heldGold = intMin; p.swipeCount = intMin; p.chapter3BestStage = -1; p.attackPower = -3.4e38f; },
         [](const SaveData& d) { EXPECT_EQ(d.gold, 0); EXPECT_EQ(d.swipeCount, 1); EXPECT_EQ(d.chapter3BestStage, 0); EXPECT_EQ(d.attackPower, 0.0f); }},
        {"a name that is not UTF-8, with controls and quotes", [](CurrencyManager& p) { p.userName = std::string("a\xff\xfe\"\\\n\0b", 9); },
         [](const SaveData& d) { EXPECT_EQ(d.userName, std::string("a\xef\xbf\xbd\xef\xbf\xbd\"\\\n\0b", 13)); }},
        {"a very long name", [](CurrencyManager& p) { p.userName = std::string(100000, 'n'); },
         [](const SaveData& d) { EXPECT_EQ(d.userName.size(), 100000u); }},
    };
    Store(ClearedTutorial());
    Start();
    // The cases share one running game, so what an earlier case set stays in the profile. Each
    // check therefore reads just the members that its own change set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(Profile());
        Saves().SaveCurrentPlayerData();
        std::vector<std::string> problems;
        // Collects a message for each member it has to reset, so an empty list means that
        // everything written was readable as it stood.
        const SaveData written = engine::Json::ReadEachMember<SaveData>(TempFolder::Read(SaveFile()), problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        c.check(written);
        // Started after the save, so it counts what this load logs and nothing from the writing.
        engine::LogCapture log;
        Saves().Load();
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    }
}

TEST_F(SaveTest, LeftoversOfInterruptedSavesAreRemovedAtStartUpAndNothingElse) {
    Store(ClearedTutorial());
    // The pattern is a dot, the name of a file the game writes, another dot and six characters.
    const std::vector<std::string> leftovers = {".playerData.json.a1B2c3", ".preferences.json.XyZ789"};
    // Near misses that must survive: a three-character ending, no leading dot, seven characters, a
    // file the game does not own, and a copy kept aside.
    const std::vector<std::string> kept = {".playerData.json.bak", "playerData.json.a1B2c3", ".playerData.json.a1B2c3d",
                                           ".other.json.a1B2c3", "playerData.corrupt-1.json"};
    for (const std::string& name : leftovers) {
        folder.Write(name, "{\"gold\": 1");
    }
    for (const std::string& name : kept) {
        folder.Write(name, "keep");
    }
    Start();
    // Asks for the preferences as well, since the second leftover belongs to their file and not to
    // the save.
    engine::FileServices::In(world).Prefs();
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    expected.push_back("playerData.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(SaveTest, EveryFileKeptAsideGetsItsOwnName) {
    Store(ClearedTutorial());
    Start();
    for (const char* text : {"first", "second", "third"}) {
        // The previous bad file has been moved away by then, so each pass writes a new one and the
        // next free number is used; an earlier copy must not be overwritten.
        folder.Write("playerData.json", text);
        Saves().Load();
    }
    EXPECT_EQ(TempFolder::Read(folder.Path() / "playerData.corrupt-1.json"), "first");
    EXPECT_EQ(TempFolder::Read(folder.Path() / "playerData.corrupt-2.json"), "second");
    EXPECT_EQ(TempFolder::Read(folder.Path() / "playerData.corrupt-3.json"), "third");
}

TEST_F(SaveTest, AFileThatCannotBeReadIsKeptAsideToo) {
    Start();
    // A directory in the file's place is something that cannot be read as a save. The entry inside
    // shows later that it was moved whole.
    std::filesystem::create_directories(SaveFile() / "inside");
    engine::LogCapture log;
    const SaveData loaded = Saves().Load();
    EXPECT_EQ(loaded.attackPowerCost, 50);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "❌ 저장 데이터를 읽을 수 없습니다: "));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "playerData.corrupt-1.json" / "inside"));
}

TEST_F(SaveTest, AFailedWriteIsReportedAndLeavesWhatWasThere) {
    Start();
    // Saving cannot put a file over a directory, and the entry inside keeps the directory from
    // being removed as an empty one, so the write has to fail.
    std::filesystem::create_directories(SaveFile() / "inside");
    engine::LogCapture log;
    // Calls Save directly: SaveCurrentPlayerData loads first and would move the directory out of
    // the way.
    Saves().Save(SaveData{});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "❌ 데이터 저장 실패: "));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "✅ 데이터 저장 완료"));
    EXPECT_TRUE(std::filesystem::is_directory(SaveFile() / "inside"));
}

TEST_F(SaveTest, ASaveReplacesTheFileWholeInsteadOfRewritingItInPlace) {
    SaveData stored = ClearedTutorial();
    stored.gold = 10;
    Store(stored);
    Start();
    // A second name for the old file's contents: writing in place would change what it reads.
    const std::filesystem::path oldContents = folder.Path() / "held";
    // Both names now refer to the same contents. If a save replaces the file, "held" keeps the old
    // contents, so a crash in the middle of a save leaves the old file whole.
    std::filesystem::create_hard_link(SaveFile(), oldContents);
    const std::string before = TempFolder::Read(SaveFile());

    Profile().heldGold = 99;
    Saves().SaveCurrentPlayerData();
    EXPECT_EQ(TempFolder::Read(oldContents), before);
    EXPECT_EQ(engine::Json::Read<SaveData>(TempFolder::Read(SaveFile())).gold, 99);
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"held", "playerData.json"})) << "no temporary file is left behind";
}

TEST_F(SaveTest, SavingTheProfileLogsItsLoadBeforeItsSave) {
    Start();
    // Begins after the start, whose own warning about missing data would otherwise come first in
    // the list.
    engine::LogCapture log;
    Saves().SaveCurrentPlayerData();
    Saves().SaveCurrentPlayerData();
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) {
        lines.push_back(entry.message);
    }
    const std::string saved = "✅ 데이터 저장 완료: " + SaveFile().string();
    // Saving loads the stored file first, for the values the profile does not hold. The first save
    // finds no file and warns; the second finds the one just written.
    EXPECT_EQ(lines, (std::vector<std::string>{"⚠️ 저장된 데이터가 없습니다. 새 데이터 생성", saved, "✅ 데이터 불러오기 완료", saved}));
}

TEST_F(SaveTest, LevelsAndPricesComeFromTheLastStatPageOrElseFromTheStoredSave) {
    Start();
    Saves().SaveCurrentPlayerData();
    SaveData written = engine::Json::Read<SaveData>(TempFolder::Read(SaveFile()));
    EXPECT_EQ((std::vector<int>{written.attackPowerLevel, written.criticalDamageLevel, written.swipeCountLevel,
                                written.attackPowerCost, written.criticalDamageCost, written.swipeCountCost}),
              (std::vector<int>{1, 1, 1, 50, 50, 100}))
        << "no file and no page: the defaults";

    SaveData stored = ClearedTutorial();
    stored.attackPowerLevel = 4;
    stored.swipeCountCost = 900;
    Store(stored);
    // The file was changed while the game was running, and the save picks up its 4 and 900, so
    // these values are read at the time of saving and not remembered from the start.
    Saves().SaveCurrentPlayerData();
    written = engine::Json::Read<SaveData>(TempFolder::Read(SaveFile()));
    EXPECT_EQ(written.attackPowerLevel, 4);
    EXPECT_EQ(written.swipeCountCost, 900);

    world.LoadSceneNow("02.Menu");
    game::StatsUpgrade::instance->criticalDamageLevel = 6;
    game::StatsUpgrade::instance->attackPowerCost = 321;
    // Unloads the menu scene and its page; the values set on it must still be there for the save.
    world.LoadSceneNow("03.Ingame");
    Saves().SaveCurrentPlayerData();
    written = engine::Json::Read<SaveData>(TempFolder::Read(SaveFile()));
    EXPECT_EQ(written.criticalDamageLevel, 6) << "the unloaded page's values";
    EXPECT_EQ(written.attackPowerCost, 321);
    // The file held 4, but the page, once it has existed, supplies all levels and prices,
    // including those not touched on it.
    EXPECT_EQ(written.attackPowerLevel, 1);
}

// The record may rise when the last run was in Infinity Mode and that mode is still chosen at the
// time of saving. Otherwise the stored record is written back.
TEST_F(SaveTest, TheInfinityTopStageRisesOnlyFromARunOfInfinityMode) {
    using game::Chapter;
    world.RegisterScene("Run", [](engine::World& w) { w.CreateObject("StageManager").AddComponent<game::StageManager>(); });
    struct Case {
        const char* what;
        bool played;
        Chapter ran;
        int reached;
        Chapter chosenAtSave;
        int stored;
        int written;
    };
    // With both conditions met the larger number wins: 12 against 9 gives 12, and 12 against 15
    // gives 15. If either chapter is a story chapter, or there was no run, the stored 9 stays.
    const Case cases[] = {
        {"an Infinity run beyond the record", true, Chapter::InfinityMode, 12, Chapter::InfinityMode, 9, 12},
        {"an Infinity run short of the record", true, Chapter::InfinityMode, 12, Chapter::InfinityMode, 15, 15},
        {"a save after the menu left Infinity Mode", true, Chapter::InfinityMode, 12, Chapter::Chapter1, 9, 9},
        {"a story run, then the menu shows Infinity Mode", true, Chapter::Chapter1, 12, Chapter::InfinityMode, 9, 9},
        {"no stage controller since the start", false, Chapter::InfinityMode, 0, Chapter::InfinityMode, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the run of the previous case; the last case depends on there being none.
        game::StageManager::instance.Reset();
        SaveData stored = ClearedTutorial();
        stored.infinityModeTopStage = c.stored;
        Store(stored);
        Start();
        if (c.played) {
            // Chosen before the scene loads, so that the run starts in this chapter. The choice is
            // changed again before saving, which separates what was played from what the menu
            // shows.
            game::ChapterManager::instance->currentChapter = c.ran;
            world.LoadSceneNow("Run");
            world.Frame();
            game::StageManager::instance->currentStage = c.reached;
            // Leaves the run, which destroys the stage controller, so the save works from what its
            // handle still remembers.
            world.LoadSceneNow("Boot");
        }
        game::ChapterManager::instance->currentChapter = c.chosenAtSave;
        Saves().SaveCurrentPlayerData();
        EXPECT_EQ(engine::Json::Read<SaveData>(TempFolder::Read(SaveFile())).infinityModeTopStage, c.written);
    }
}

TEST_F(SaveTest, ALaterFirstSceneDestroysItsOwnSaveManagerAndProfile) {
    Store(ClearedTutorial());
    Start();
    SaveManager* saves = &Saves();
    CurrencyManager* profile = &Profile();
    // Changed in memory and not saved, so a reload from the file would show by losing the 55.
    profile->heldGold = 55;
    world.LoadSceneNow("Boot");
    world.Frame();
    EXPECT_EQ(SaveManager::instance.Get(), saves);
    EXPECT_EQ(CurrencyManager::instance.Get(), profile);
    EXPECT_EQ(profile->heldGold, 55) << "the live profile is not reloaded";
    // The second Boot builds another set of services. Counting the objects shows that the
    // newcomers are gone and not merely ignored.
    EXPECT_EQ(world.FindObjectsOfType<SaveManager>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<CurrencyManager>().size(), 1u);
}

TEST_F(SaveTest, DeleteRemovesTheFile) {
    // Stored first, so that there is a file to delete and its absence afterwards means something.
    Store(ClearedTutorial());
    Start();
    engine::LogCapture log;
    Saves().Delete();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(log.Has(LogLevel::Info, "🗑️ 저장 데이터 삭제 완료"));
}

}  // namespace
