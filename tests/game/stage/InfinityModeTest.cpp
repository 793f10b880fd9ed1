/*
 * Checks Infinity Mode's spawn rhythm, alive limit, stage growth, pause and saved top stage. The
 * tests advance the scene through SpawnTimes, which steps frames, freezes the fruit and notes when
 * the alive list grows. Deaths are then reported one at a time through the fixture, so the number
 * of kills is exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Json.h"
#include "engine/ui/Text.h"
#include "game/flow/SaveData.h"
#include "tests/game/stage/IngameFixture.h"

namespace {

// The in-game scene in Infinity Mode with every fruit held still, so nothing reaches the ground.
// After the first spawn only apples come, which spawn no children into the alive list.
class InfinityModeTest : public ::testing::Test {
protected:
    InfinityModeTest() { game.Stage().infinitySpawnTypes = {game::EnemyType::Apple}; }

    // Has to run again after each frame, because a newly spawned fruit comes with its own fall
    // speed.
    void HoldFruitStill() {
        for (game::Enemy* enemy : game.Alive()) {
            enemy->fallSpeed = 0.0f;
        }
    }
    /// Runs frames for `seconds` of scaled time; the scaled times since `from` at which the alive
    /// list grew.
    std::vector<double> SpawnTimes(double seconds, double from) {
        std::vector<double> spawns;
        const double until = engine::Time::NowPrecise() + seconds;
        std::size_t alive = game.Stage().aliveEnemies.size();
        // Counts scaled time, so the time scale must be above zero for the loop to end; a paused
        // game is advanced by real seconds instead.
        while (engine::Time::NowPrecise() < until) {
            game.world.Frame();
            HoldFruitStill();
            // Adds one entry per new fruit, so two spawns in the same frame would give two equal
            // times.
            for (; alive < game.Stage().aliveEnemies.size(); ++alive) {
                spawns.push_back(engine::Time::NowPrecise() - from);
            }
            // Follows the list down as well when it shrinks, so that the next spawn is still seen
            // as growth.
            alive = game.Stage().aliveEnemies.size();
        }
        return spawns;
    }
    std::string StageLabel() const { return game.Label("StageText"); }

    IngameFixture game{game::Chapter::InfinityMode};
};

TEST_F(InfinityModeTest, AFruitSpawnsAtOnceThenEveryTwoScaledSecondsUpToFiftyAlive) {
    game::StageManager& stage = game.Stage();
    ASSERT_EQ(stage.aliveEnemies.size(), 1u) << "the first spawn comes with the entry";
    EXPECT_EQ(stage.currentStage, 1);
    EXPECT_EQ(StageLabel(), "STAGE1");
    EXPECT_TRUE(game.log.Has(engine::LogLevel::Info, "=== Infinity Mode 시작 ==="));
    EXPECT_TRUE(game.Find("InfinityBackground").IsActiveSelf());
    // Steps back by one frame to the start of the frame just run, which serves as the zero point
    // for the spawn times.
    const double entry = engine::Time::NowPrecise() - engine::Time::DeltaTime();

    // At half speed the interval is still two seconds of scaled time.
    engine::Time::SetTimeScale(0.5f);
    // Nine seconds hold the spawns at 2, 4, 6 and 8 and end well before the one at 10, so the
    // expected count of four does not hang on a single frame.
    const std::vector<double> spawns = SpawnTimes(9.0, entry);
    ASSERT_EQ(spawns.size(), 4u);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        EXPECT_NEAR(spawns[i], 2.0 * static_cast<double>(i + 1), 0.02) << i;
    }
    for (const game::Enemy* enemy : game.Alive()) {
        EXPECT_FALSE(enemy->isMoveStop);
        EXPECT_NEAR(enemy->GetTransform().Position().y, 5.6f, 0.5f);
    }

    engine::Time::SetTimeScale(1.0f);
    // Five fruit are alive by now, so the 45 still missing need about 90 of these 100 seconds. The
    // six seconds that follow would bring three more if the limit did not hold.
    SpawnTimes(2.0 * 50, 0.0);
    EXPECT_EQ(stage.aliveEnemies.size(), 50u) << "no spawn with fifty alive";
    SpawnTimes(6.0, 0.0);
    EXPECT_EQ(stage.aliveEnemies.size(), 50u);
    game.Remove(*game.Alive().front());
    EXPECT_EQ(stage.aliveEnemies.size(), 49u);
    // One interval and a little more, enough for one attempt whatever point the waiting loop had
    // reached.
    SpawnTimes(2.1, 0.0);
    EXPECT_EQ(stage.aliveEnemies.size(), 50u) << "a death makes room for the next attempt";
}

TEST_F(InfinityModeTest, TheStageGrowsByOneEveryFifteenReportedDeaths) {
    game::StageManager& stage = game.Stage();
    // One fruit is there from the entry and 15 more take 30 seconds, so 32 seconds give the 16
    // needed: 14 kills below the threshold, one that reaches it and one beyond.
    SpawnTimes(2.0 * 16, 0.0);
    ASSERT_GE(game.Alive().size(), 16u);
    for (int kill = 1; kill <= 14; ++kill) {
        game.Remove(*game.Alive().front());
    }
    EXPECT_EQ(stage.currentStage, 1);
    EXPECT_TRUE(game.log.Has(engine::LogLevel::Info, "[Infinity] Kill 14/15"));
    game.Remove(*game.Alive().front());
    EXPECT_EQ(stage.currentStage, 2);
    EXPECT_EQ(StageLabel(), "STAGE2");
    EXPECT_TRUE(game.log.Has(engine::LogLevel::Info, "[Infinity] Kill 15/15"));
    EXPECT_TRUE(game.log.Has(engine::LogLevel::Info, "[Infinity] 다음 스테이지 진입 → 2"));
    game.Remove(*game.Alive().front());
    EXPECT_TRUE(game.log.Has(engine::LogLevel::Info, "[Infinity] Kill 1/15")) << "the sixteenth counts towards the next";
    EXPECT_EQ(stage.currentStage, 2);
    EXPECT_FALSE(game.Run().gameClearPanel->IsActiveSelf()) << "no stage clear sequence in this mode";
}

TEST_F(InfinityModeTest, ThePauseFreezesTheLoopAndTheSpawnsResumeWhereTheyStopped) {
    SpawnTimes(1.0, 0.0);
    ASSERT_EQ(game.Stage().aliveEnemies.size(), 1u);
    game.Run().TimeScalePause();
    // Ten real seconds would cover five spawn intervals if the loop ran on unscaled time.
    game.world.RunForRealSeconds(10.0);
    HoldFruitStill();
    EXPECT_EQ(game.Stage().aliveEnemies.size(), 1u) << "nothing spawns while time stands still";
    game.Run().TimeScaleContinue();
    const double resumed = engine::Time::NowPrecise();
    // One second of the interval had passed before the pause, so one remains. A restarted interval
    // would bring the spawn at 2.0, outside this window, and one that ran on during the pause
    // would bring it almost at once.
    const std::vector<double> spawns = SpawnTimes(1.5, resumed);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_NEAR(spawns.front(), 1.0, 0.05) << "the second spawn comes after the rest of the interval";
}

TEST_F(InfinityModeTest, TheStageReachedIsTheSavedTopStageWhenTheRunIsBanked) {
    SpawnTimes(2.0 * 31, 0.0);
    // Thirty deaths are two rounds of 15, which take the stage from 1 to 3.
    for (int kill = 0; kill < 30; ++kill) {
        game.Remove(*game.Alive().front());
    }
    ASSERT_EQ(game.Stage().currentStage, 3);
    game.Run().AddMainGold();
    // Reads the file back from disk, so the check covers what was actually saved and not just the
    // values in memory.
    const auto stored = engine::Json::Read<game::SaveData>(TempFolder::Read(game.data.Path() / "playerData.json"));
    EXPECT_EQ(stored.infinityModeTopStage, 3);
}

}  // namespace
