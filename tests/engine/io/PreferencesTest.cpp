/*
 * Exercises a typed key-value store that is kept in a JSON file. Preferences reads its file on
 * construction, changes only memory through the setters and DeleteKey, and writes the file on
 * Save, so the tests open the same path again to see what was really stored. An unusable file
 * costs one warning and leaves an empty store instead of an exception. Because loading happens in
 * the constructor, a LogCapture has to exist before the Preferences object whose warning it should
 * catch.
 */
#include "engine/io/Preferences.h"

#include "TempFolder.h"
#include "engine/core/Log.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Must stay below folder: members are initialized in declaration order, and this initializer
    // calls folder.Path(). Nothing exists at the path until a test writes or saves there.
    std::filesystem::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, KeepsTypedValuesUnderKeys) {
    Preferences preferences(file);
    preferences.SetInt("EditorPlayMode", 1);
    preferences.SetFloat("volume", 0.75f);
    preferences.SetString("TestStageFile", "숲_1");

    EXPECT_EQ(preferences.GetInt("EditorPlayMode"), 1);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.75f);
    EXPECT_EQ(preferences.GetString("TestStageFile"), "숲_1");
    EXPECT_TRUE(preferences.HasKey("volume"));

    preferences.SetInt("EditorPlayMode", 0);
    // A stored 0 is a real value, so the default 5 must not replace it.
    EXPECT_EQ(preferences.GetInt("EditorPlayMode", 5), 0);
}

TEST_F(PreferencesTest, AMissingKeyOrAnotherTypeGivesTheDefault) {
    Preferences preferences(file);
    preferences.SetInt("count", 3);
    preferences.SetString("name", "x");
    preferences.SetFloat("ratio", 2.0f);

    EXPECT_EQ(preferences.GetInt("missing", 7), 7);
    EXPECT_EQ(preferences.GetString("missing"), "");
    // Types are never converted, even where nothing would be lost: the int 3 is not read as a
    // float, and two lines below the float 2.0 is not read as an int.
    EXPECT_EQ(preferences.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(preferences.GetInt("name", -1), -1);
    EXPECT_EQ(preferences.GetInt("ratio", -1), -1);
    EXPECT_EQ(preferences.GetString("count", "d"), "d");
}

TEST_F(PreferencesTest, DeletedKeysAreGone) {
    Preferences preferences(file);
    preferences.SetInt("EditorPlayMode", 1);

    preferences.DeleteKey("EditorPlayMode");
    // Deleting a key that was never set does nothing and must not disturb the rest.
    preferences.DeleteKey("neverSet");

    EXPECT_FALSE(preferences.HasKey("EditorPlayMode"));
    EXPECT_EQ(preferences.GetInt("EditorPlayMode", 4), 4);
}

TEST_F(PreferencesTest, SavedValuesComeBackWithTheirTypes) {
    {
        Preferences preferences(file);
        preferences.SetInt("EditorPlayMode", 1);
        preferences.SetFloat("whole", 3.0f);
        preferences.SetFloat("zoom", 0.1f);
        preferences.SetString("TestStageFile", "Stage_07");
        preferences.Save();
    }
    // The exact text matters. Keys keep the order in which they were set, 3.0f keeps its ".0" so
    // that it loads as a float and not as an int, and 0.1f is written as 0.1 and not as its
    // widened double value 0.10000000149011612.
    EXPECT_EQ(TempFolder::Read(file),
              "{\n    \"EditorPlayMode\": 1,\n    \"whole\": 3.0,\n    \"zoom\": 0.1,\n"
              "    \"TestStageFile\": \"Stage_07\"\n}");

    const Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("EditorPlayMode"), 1);
    EXPECT_EQ(reloaded.GetFloat("whole"), 3.0f);
    EXPECT_EQ(reloaded.GetInt("whole", -1), -1);
    EXPECT_EQ(reloaded.GetFloat("zoom"), 0.1f);
    EXPECT_EQ(reloaded.GetString("TestStageFile"), "Stage_07");
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyWithSave) {
    Preferences preferences(file);
    preferences.SetInt("EditorPlayMode", 1);

    EXPECT_FALSE(std::filesystem::exists(file));
    // A second object on the same path knows only the file, so it cannot see the unsaved key.
    EXPECT_FALSE(Preferences(file).HasKey("EditorPlayMode"));
}

TEST_F(PreferencesTest, AnUnusableFileWarnsStartsEmptyAndSurvivesUntilTheNextSave) {
    // Cut-off JSON, an array, no text at all and a bare string: even valid JSON is unusable when
    // its top level is not an object.
    const char* contents[] = {"{\"EditorPlayMode\": 1", "[1, 2]", "", "\"text\""};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        folder.Write("preferences.json", content);
        LogCapture log;

        Preferences preferences(file);

        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Preferences file " + file.string()));
        EXPECT_FALSE(preferences.HasKey("EditorPlayMode"));
        // Loading must not rewrite the bad file, so its content can still be rescued by hand until
        // a Save replaces it.
        EXPECT_EQ(TempFolder::Read(file), content);

        preferences.SetString("TestStageFile", "a");
        preferences.Save();
        EXPECT_EQ(Preferences(file).GetString("TestStageFile"), "a");
    }
}

TEST_F(PreferencesTest, HostileFilesStartEmptyWithTheReasonInTheWarning) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    } cases[] = {
        {"nested a hundred thousand deep",
         [](const std::filesystem::path& f) {
             // A parser that recurses once per bracket could exhaust the stack at this depth, so
             // the limit of 32 levels has to stop it early. The valid first key must not survive
             // either.
             std::ofstream(f) << "{\"EditorPlayMode\": 1, \"x\": " << std::string(100000, '[') << std::string(100000, ']') << "}";
         },
         "nested deeper than 32 levels"},
        {"a FIFO", [](const std::filesystem::path& f) { ::mkfifo(f.c_str(), 0644); }, "not a regular file"},
        {"a link to /dev/zero", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "not a regular file"},
        {"a symlink loop", [](const std::filesystem::path& f) { std::filesystem::create_symlink(f, f); },
         "Too many levels of symbolic links"},
        {"larger than a megabyte", [](const std::filesystem::path& f) { std::ofstream(f) << std::string((1 << 20) + 1, ' '); },
         "larger than 1048576 bytes"},
        {"the empty file", [](const std::filesystem::path& f) { std::ofstream{f}; }, "the text is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses one path, and mkfifo and create_symlink fail if something is already
        // there. Removing a link deletes the link itself and not its target, which also works for
        // the loop.
        std::filesystem::remove(file);
        c.make(file);
        LogCapture log;

        Preferences preferences(file);

        // Compares the whole message, so the reason in brackets has to match word for word.
        EXPECT_TRUE(log.Has(LogLevel::Warning, "Preferences file " + file.string() + " is unusable (" + c.reason +
                                                   "); starting empty"));
        EXPECT_FALSE(preferences.HasKey("EditorPlayMode"));
    }
}

TEST_F(PreferencesTest, NumbersPastTheirTypeGiveTheDefault) {
    // 4294967296 is 2^32 and does not fit a 32-bit int; 1e39 is above the largest float, about
    // 3.4e38. Narrowing would give 0 and infinity, so both read as the default. The neighbouring
    // values still load, so one oversized number does not spoil the file.
    folder.Write("preferences.json", R"({"big": 4294967296, "wide": 1e39, "fine": 7, "ratio": 0.5})");
    const Preferences preferences(file);

    EXPECT_EQ(preferences.GetInt("big", -1), -1);
    EXPECT_EQ(preferences.GetFloat("wide", -1.0f), -1.0f);
    EXPECT_EQ(preferences.GetInt("fine", -1), 7);
    EXPECT_EQ(preferences.GetFloat("ratio", -1.0f), 0.5f);
}

TEST_F(PreferencesTest, NoFileIsNoWarning) {
    LogCapture log;

    const Preferences preferences(file);

    // A missing file is the normal state of a first run, unlike an empty file, which does warn.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(preferences.HasKey("EditorPlayMode"));
}

}  // namespace
}  // namespace engine
