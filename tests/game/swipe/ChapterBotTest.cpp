#include <gtest/gtest.h>

#include "game/combat/PerkManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "tests/game/swipe/StrokeBot.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

// About a minute and a half of play at 50 frames per second.
constexpr int kFrameBudget = 5000;

bool InputBlocked() {
    return game::PerkManager::instance->isPerkPanel || game::GameManager::instance->isLastEffect;
}

TEST(ChapterBot, ClearsTheFirstFiveStagesOfChapterOneWithTheMouse) {
    SwipeFixture f;
    StrokeBot bot;
    game::StageManager& stage = f.game.Stage();
    ASSERT_EQ(stage.currentStage, 0);
    EXPECT_EQ(f.game.Label("StageText"), "STAGE0");

    int strokes = 0;
    int reached = 0;
    for (int frame = 0; frame < kFrameBudget && stage.currentStage < 5; ++frame) {
        ASSERT_FALSE(stage.isGameOver);
        if (stage.currentStage > reached) {
            reached = stage.currentStage;
            EXPECT_EQ(f.game.Label("StageText"), "STAGE" + std::to_string(reached)) << "the stages cleared";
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
    EXPECT_GE(strokes, stage.totalEnemyCount) << "one stroke per fruit at least";
}

}  // namespace
