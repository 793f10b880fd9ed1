/*
 * Tests loading of game resources by a path relative to one folder and without the file extension.
 * The fixture lays out a small tree on disk, and the tests then check which file a path selects,
 * which paths are refused, and when the disk is read again. Loaded content is kept and shared by
 * the text and byte loaders until Unload, whereas a miss is not remembered. A file that is found
 * but cannot be read gives an empty result and an error in the log.
 */
#include "engine/io/Resources.h"

#include "TempFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        // Lies next to the Resources folder and not in it, as the target for the paths that try to
        // climb out.
        folder.Write("outside.txt", "secret");
        folder.Write("Resources/Stages/Stage1.json", R"({"enemies": []})");
        // The length is passed because the data contains a zero byte; without it the string would
        // stop after 5 of the 7 bytes.
        folder.Write("Resources/KVB_Binary/AttackPowerUpgrade.bytes", std::string("KVBR\x31\0\x10", 7));
        folder.Write("Resources/Notes.txt", "plain");
        // A folder whose name looks like a resource file, so matching by name alone is not enough.
        std::filesystem::create_directories(folder.Path() / "Resources/Stages/Stage2.json");
    }

    TempFolder folder;
    // Needs folder to be built first, so it is declared below it. Both exist before the
    // constructor body writes the files, so Resources cannot rely on a listing taken when it was
    // constructed.
    Resources resources{folder.Path() / "Resources"};
};

TEST_F(ResourcesTest, FindsTextAndBytesByPathWithoutExtension) {
    EXPECT_EQ(resources.LoadText("Stages/Stage1"), R"({"enemies": []})");
    EXPECT_EQ(resources.LoadText("Notes"), "plain");
    const auto bytes = resources.LoadBytes("KVB_Binary/AttackPowerUpgrade");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'K', 'V', 'B', 'R', 0x31, 0x00, 0x10}));
}

TEST_F(ResourcesTest, AnythingButAFileInsideTheFolderIsNone) {
    const char* paths[] = {
        "Stages/Missing",         // no such file
        "Stages/Stage1.json",     // the extension is not part of the path
        "Stages/Stage2",          // a folder, not a file
        "Stages",                 // a folder
        "",                       //
        "../outside",             // escapes the folder
        "Stages/../../outside",   //
        "Stages/../Notes",        // stays inside, but ".." is refused outright
        "./Notes",                //
        "Stages//Stage1",         //
        "Stages/Stage1/",         //
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // Both loaders must apply the same path rules, so each path goes through both.
        EXPECT_FALSE(resources.LoadText(path).has_value());
        EXPECT_FALSE(resources.LoadBytes(path).has_value());
    }
    // Joining an absolute path with operator/ discards the left side, so without a check this
    // would reach outside.txt.
    const std::string absolute = (folder.Path() / "outside").string();
    EXPECT_FALSE(resources.LoadText(absolute).has_value());
}

TEST_F(ResourcesTest, KeepsALoadedResourceUntilUnloaded) {
    ASSERT_EQ(resources.LoadText("Notes"), "plain");
    folder.Write("Resources/Notes.txt", "edited");

    EXPECT_EQ(resources.LoadText("Notes"), "plain");
    // Notes was loaded only as text, yet the bytes are the old content too: both loaders draw on
    // one kept copy.
    EXPECT_EQ(resources.LoadBytes("Notes"), (std::vector<std::uint8_t>{'p', 'l', 'a', 'i', 'n'}));

    // Forgets the kept copy, so the next load goes back to the disk and finds the edit.
    resources.Unload("Notes");
    EXPECT_EQ(resources.LoadText("Notes"), "edited");
}

TEST_F(ResourcesTest, AResourceWrittenAfterAMissIsFound) {
    // Remembering this miss would hide the file that is written next.
    EXPECT_FALSE(resources.LoadText("Stages/Edited").has_value());
    folder.Write("Resources/Stages/Edited.json", "{}");

    EXPECT_EQ(resources.LoadText("Stages/Edited"), "{}");
}

TEST_F(ResourcesTest, SeveralFilesWithOneNameTakeTheFirstAndWarn) {
    // Gives Stages/Stage1 a second match beside Stage1.json. Loading still succeeds, but the
    // warning tells the user which file was used.
    folder.Write("Resources/Stages/Stage1.txt", "text twin");
    LogCapture log;

    EXPECT_EQ(resources.LoadText("Stages/Stage1"), R"({"enemies": []})");

    EXPECT_TRUE(log.Has(LogLevel::Warning, "Several files match the resource Stages/Stage1; using Stage1.json"));
}

TEST_F(ResourcesTest, EachKindTakesItsOwnExtensionFirstAndNeverABackupOrAHiddenFile) {
    // In name order .bak comes before .json, so simply taking the first match would load the
    // backup.
    folder.Write("Resources/Stages/Chapter1_Stage1.bak", "backup");
    folder.Write("Resources/Stages/Chapter1_Stage1.json", "stage");
    folder.Write("Resources/Stages/Chapter1_Stage1.json~", "editor backup");
    folder.Write("Resources/Stages/Only.bak", "backup");
    folder.Write("Resources/Stages/.Hidden.json", "hidden");
    folder.Write("Resources/KVB_Binary/Table.bytes", "blob");
    // The same name with two extensions: LoadText has to choose .json and LoadBytes has to choose
    // .bytes, whatever the name order says.
    folder.Write("Resources/KVB_Binary/Table.json", "rows");
    const struct {
        const char* path;
        std::optional<std::string> text;
    } texts[] = {
        {"Stages/Chapter1_Stage1", "stage"},
        {"Stages/Only", std::nullopt},
        {"Stages/.Hidden", std::nullopt},
        {"KVB_Binary/Table", "rows"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.path);
        // Each case gets a new Resources object, so nothing kept from an earlier load can answer
        // for the disk.
        EXPECT_EQ(Resources(folder.Path() / "Resources").LoadText(c.path), c.text);
    }
    // Again a new object; one that had already loaded the text "rows" under this name could return
    // that instead of the blob.
    const auto blob = Resources(folder.Path() / "Resources").LoadBytes("KVB_Binary/Table");
    EXPECT_EQ(blob, (std::vector<std::uint8_t>{'b', 'l', 'o', 'b'}));
}

TEST_F(ResourcesTest, AResourceThatIsNotARegularFileIsNoneWithAnErrorNamingIt) {
    ::mkfifo((folder.Path() / "Resources/Stages/Fifo.json").c_str(), 0644);
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "Resources/Stages/Zero.json");
    std::filesystem::create_symlink(folder.Path() / "Resources/Stages/Loop.json", folder.Path() / "Resources/Stages/Loop.json");
    // (4 << 20) + 1 is 4194305 bytes, one more than the limit named in the expected reason.
    folder.Write("Resources/Stages/Huge.json", std::string((4 << 20) + 1, ' '));
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"Stages/Fifo", "not a regular file"},
        {"Stages/Zero", "not a regular file"},
        {"Stages/Loop", "Too many levels of symbolic links"},
        {"Stages/Huge", "larger than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // One capture per case, so a message from an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(resources.LoadText(c.path).has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource " + std::string(c.path) + " is unreadable: "));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    }
}

}  // namespace
}  // namespace engine
