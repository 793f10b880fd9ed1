/*
 * Checks which folder wins when the asset root or the persistent data folder has several
 * candidates, and what happens when the data folder cannot be used. The choosing functions take
 * their candidates as plain arguments, so the tables test precedence without touching the process
 * environment; an empty string stands for a candidate that was not given. The other tests work
 * with the environment of the test run and with temporary folders on disk.
 */
#include "engine/io/AssetPaths.h"
#include "engine/io/PersistentData.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AssetPathsTest, TheEnvironmentWinsThenTheAppThenTheExecutablesSibling) {
    const struct {
        const char* variable;
        const char* appRoot;
        const char* expected;
    } cases[] = {
        {"/env/assets", "/app/assets", "/env/assets"},
        {"", "/app/assets", "/app/assets"},
        {"", "", "/opt/slashfall/assets"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.expected);
        // The last fallback is derived from the executable's folder: with both candidates empty,
        // /opt/slashfall/bin leads to its sibling /opt/slashfall/assets.
        EXPECT_EQ(AssetPaths::ChooseRoot(testCase.variable, testCase.appRoot, "/opt/slashfall/bin"),
                  std::filesystem::path(testCase.expected));
    }
}

TEST(AssetPathsTest, NamesTheFoldersUnderTheRoot) {
    const AssetPaths paths("/game/assets");

    EXPECT_EQ(paths.ResourcesFolder(), std::filesystem::path("/game/assets/Resources"));
    EXPECT_EQ(paths.SpritesFolder(), std::filesystem::path("/game/assets/sprites"));
    EXPECT_EQ(paths.SoundsFolder(), std::filesystem::path("/game/assets/sounds"));
}

TEST(AssetPathsTest, TheBuildTreeAssetsAreFoundThroughTheEnvironment) {
    // The argument must have no influence here, because the variable set for the test run outranks
    // it.
    EXPECT_EQ(AssetPaths::FromEnvironment("/unused").Root(), std::filesystem::path(SLASHFALL_BINARY_DIR "/assets"));
}

TEST(PersistentDataTest, TheOptionWinsThenTheVariableThenTheUsersDataFolder) {
    const struct {
        const char* option;
        const char* variable;
        const char* xdg;
        const char* expected;
    } cases[] = {
        {"/opt/data", "/env/data", "/xdg", "/opt/data"},
        {"", "/env/data", "/xdg", "/env/data"},
        {"", "", "/xdg", "/xdg/slashfall"},
        {"", "", "", "/home/ninja/.local/share/slashfall"},
        {"", "", "relative/xdg", "/home/ninja/.local/share/slashfall"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.expected);
        // The option and the variable are taken as they are, while "slashfall" is appended below
        // the XDG folder and the home fallback. A relative XDG value counts as absent, so
        // "relative/xdg" ends in .local/share under the home folder.
        EXPECT_EQ(PersistentData::ChooseFolder(testCase.option, testCase.variable, testCase.xdg, "/home/ninja"),
                  std::filesystem::path(testCase.expected));
    }
}

TEST(PersistentDataTest, CreatesTheFolderOnFirstUse) {
    TempFolder temp;
    PersistentData data(temp.Path() / "deep" / "slashfall");
    // Construction must not touch the disk. The first FilePath call creates the folder, missing
    // parents included.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "deep"));

    EXPECT_EQ(data.FilePath("playerData.json"), temp.Path() / "deep" / "slashfall" / "playerData.json");

    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "deep" / "slashfall"));
}

TEST(PersistentDataTest, AFolderThatCannotBeMadeOrUsedIsAOneLineError) {
    TempFolder temp;
    const auto file = temp.Write("file", "x");
    const struct {
        std::filesystem::path folder;
        const char* reason;
    } cases[] = {
        {file / "slashfall", "Not a directory"},
        {file, "Not a directory"},
        {"/dev/null", "Not a directory"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.folder);
        // Built outside the try block, so the error has to come from Folder() and not from the
        // constructor.
        PersistentData data(testCase.folder);
        try {
            data.Folder();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "the data folder " + testCase.folder.string() + " cannot be used: " + testCase.reason);
        }
    }
    // The failed attempts must leave the plain file that stood in the way as it was.
    EXPECT_EQ(TempFolder::Read(file), "x");
}

}  // namespace
}  // namespace engine
