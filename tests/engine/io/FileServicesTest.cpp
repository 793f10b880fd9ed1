/*
 * Points the data folder at a temporary place through the environment, then checks that a World
 * keeps one FileServices and that saved preferences land there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

TEST(FileServices, EnvironmentChosenOnceAndPreferencesLiveInTheDataFolder) {
    const TempFolder temp;
    // The test does not create this folder, so finding the file later shows that it was made on
    // the way.
    const std::filesystem::path folder = temp.Path() / "data";
    ::setenv("SLASHFALL_DATA_DIR", folder.c_str(), 1);
    World world;
    FileServices& files = FileServices::In(world);
    EXPECT_EQ(&FileServices::In(world), &files);
    files.Prefs().SetInt("EditorPlayMode", 1);
    files.Prefs().Save();
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));
    ::unsetenv("SLASHFALL_DATA_DIR");
}

}  // namespace
}  // namespace engine
