#include <gtest/gtest.h>

#include <filesystem>

#include "app/App.h"
#include "engine/core/Time.h"

namespace {

TEST(AppRun, HeadlessRunStopsAtItsFrameLimitAndWritesTheScreenshot) {
    const std::filesystem::path shot = std::filesystem::path(SLASHFALL_BINARY_DIR) / "app-headless-test.png";
    std::filesystem::remove(shot);
    AppOptions options;
    options.headless = true;
    options.frames = 60;
    options.screenshotPath = shot.string();
    options.dataDir = (std::filesystem::temp_directory_path() / "slashfall-app-test").string();
    App app(options);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 60);
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST(AppRun, UnknownSceneIsAClearError) {
    AppOptions options;
    options.headless = true;
    options.scene = "NoSuchScene";
    EXPECT_THROW(
        {
            try {
                App app(options);
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "there is no scene named 'NoSuchScene'");
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace
