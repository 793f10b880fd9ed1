#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/io/FileServices.h"

namespace engine {
namespace {

TEST(FileServices, EnvironmentChosenOnceAndPreferencesLiveInTheDataFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "slashfall-file-services-test";
    std::filesystem::remove_all(folder);
    ::setenv("SLASHFALL_DATA_DIR", folder.c_str(), 1);
    World world;
    FileServices& files = FileServices::In(world);
    EXPECT_EQ(&FileServices::In(world), &files);
    files.Prefs().SetInt("EditorPlayMode", 1);
    files.Prefs().Save();
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json"));
    ::unsetenv("SLASHFALL_DATA_DIR");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
