#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/combat/PerkManager.h"
#include "game/combat/Tower.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/StageManager.h"
#include "tests/game/stage/PerkOffer.h"
#include "tests/game/swipe/StrokeBot.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

// About a minute and a half of play at 50 frames per second.
constexpr int kFrameBudget = 5000;

bool InputBlocked() {
    return game::PerkManager::instance->isPerkPanel || game::GameManager::instance->isLastEffect;
}

/// What the run holds once a stage is cleared, every fruit of it slashed.
struct AfterStage {
    int gold;
    float level;
    float exp;
};

// Each fruit brings its share of the stage's gold, rounded half to even: 20/4, 25/5, 30/7, 35/8,
// 40/10 make 5, 5, 4, 4, 4 a fruit. Its EXP share (7.5, 8, 50/7, 7.5, 7) fills a bar of 10 that
// grows by 5 a level, and whatever spills over a full bar is lost.
constexpr std::array<AfterStage, 5> kChapterOne{{
    {20, 3.0f, 0.0f},
    {45, 4.0f, 16.0f},
    {73, 6.0f, 0.0f},
    {105, 7.0f, 22.5f},
    {145, 9.0f, 0.0f},
}};

TEST(ChapterBot, ClearsTheFirstFiveStagesOfChapterOneWithTheMouse) {
    SwipeFixture f;
    StrokeBot bot;
    game::StageManager& stage = f.game.Stage();
    game::GameManager& run = f.game.Run();
    game::LevelManager& bar = *game::LevelManager::instance;
    const game::Tower& ground = *f.game.Find("Ground").GetComponent<game::Tower>();
    const float groundHP = ground.currentHP;
    // Every level-up offers the attack-up perk alone, so that no perk kills a fruit for the bot.
    game::PerkManager& perks = *game::PerkManager::instance;
    perks.data = {perks.attackPowerUpdata};
    ASSERT_EQ(stage.currentStage, 0);
    EXPECT_EQ(f.game.Label("StageText"), "STAGE0");

    const auto expectStageCleared = [&](int cleared) {
        const AfterStage& want = kChapterOne.at(static_cast<std::size_t>(cleared - 1));
        SCOPED_TRACE("stage " + std::to_string(cleared) + " cleared");
        EXPECT_EQ(f.game.Label("StageText"), "STAGE" + std::to_string(cleared));
        EXPECT_EQ(run.gainedGold, want.gold);
        EXPECT_EQ(f.game.Label("GainedGoldText"), std::to_string(want.gold));
        EXPECT_EQ(bar.currentLevel, want.level);
        EXPECT_NEAR(bar.currentExp, want.exp, 1e-4f);
        EXPECT_EQ(f.game.Label("LevelText"), "Lv." + std::to_string(static_cast<int>(want.level)));
    };

    int strokes = 0;
    int reached = 0;
    for (int frame = 0; frame < kFrameBudget && reached < 5; ++frame) {
        ASSERT_FALSE(stage.isGameOver);
        // A level-up's cards come first: the player takes the middle one.
        if (game::PerkManager::instance->perkPanel->IsActiveSelf()) {
            PerkOffer::Choose(f.game.world, 1);
            continue;
        }
        if (stage.currentStage > reached) {
            reached = stage.currentStage;
            // The last fruit's coins land 0.5 s of game time after its death; a level-up's pause
            // can hold them in the air while the clear goes on.
            const double coinsLanded = engine::Time::NowPrecise() + 0.5;
            f.game.world.RunUntil([&] { return engine::Time::NowPrecise() >= coinsLanded; });
            expectStageCleared(reached);
            continue;
        }
        const auto stroke = InputBlocked() ? std::nullopt : bot.NextStroke();
        if (!stroke) {
            f.Frames(1);
            continue;
        }
        f.Stroke(*stroke);
        ++strokes;
    }
    EXPECT_EQ(stage.currentStage, 5) << "after " << strokes << " strokes";
    EXPECT_FALSE(stage.isGameOver);
    EXPECT_EQ(ground.currentHP, groundHP) << "no fruit reached the ground";
    EXPECT_GE(strokes, stage.totalEnemyCount) << "one stroke per fruit at least";
}

}  // namespace
