/*
 * Checks how the ranking address is resolved from two sources, the settings text and the
 * SLASHFALL_RANKING_URL environment variable, and what is left when neither gives one. An empty
 * result means offline.
 */
#include "game/menu/RankingSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/Resources.h"

namespace {

using game::RankingSetting;

class RankingSettingTest : public testing::Test {
protected:
    // The variable belongs to the whole process: clearing it first drops a value inherited from
    // the shell, and clearing it afterwards keeps it from leaking into later tests.
    void SetUp() override { ::unsetenv("SLASHFALL_RANKING_URL"); }
    void TearDown() override { ::unsetenv("SLASHFALL_RANKING_URL"); }
};

TEST_F(RankingSettingTest, TheShippedSettingIsOfflineAndTheEnvironmentOverridesIt) {
    engine::Resources resources(engine::AssetPaths::FromEnvironment().ResourcesFolder());
    const std::optional<std::string> shipped = resources.LoadText(RankingSetting::ResourcePath);
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(RankingSetting::Resolve(shipped), "");

    ::setenv("SLASHFALL_RANKING_URL", "", 1);
    EXPECT_EQ(RankingSetting::Resolve(R"({"apiUrl":"https://scores.example/ranking"})"),
              "https://scores.example/ranking");
    ::setenv("SLASHFALL_RANKING_URL", "http://127.0.0.1:8080/ranking", 1);
    EXPECT_EQ(RankingSetting::Resolve(shipped), "http://127.0.0.1:8080/ranking");
    // With the variable set, the settings text may even be absent.
    EXPECT_EQ(RankingSetting::Resolve(std::nullopt), "http://127.0.0.1:8080/ranking");
}

TEST_F(RankingSettingTest, SettingsThatDoNotServeLeaveTheRankingOfflineWithAWarning) {
    const std::optional<std::string> cases[] = {std::nullopt, "not json", R"({"apiUrl":5})", "[]"};
    for (const auto& settings : cases) {
        SCOPED_TRACE(settings.value_or("(missing)"));
        // A fresh capture for each case, so the count of 1 belongs to this one Resolve call.
        engine::LogCapture log;
        EXPECT_EQ(RankingSetting::Resolve(settings), "");
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    EXPECT_EQ(RankingSetting::Resolve(R"({"other":1})"), "") << "no address is no fault";
}

}  // namespace
