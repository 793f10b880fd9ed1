#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/io/Json.h"
#include "engine/ui/Button.h"
#include "game/combat/EnemyMonkeyBoss.h"
#include "game/combat/PerkManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/StageManager.h"
#include "tests/game/stage/PerkOffer.h"
#include "tests/game/swipe/StrokeBot.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

// About twenty minutes of play at 50 frames per second.
constexpr int kFrameBudget = 60000;

bool InputBlocked() {
    return game::PerkManager::instance->isPerkPanel || game::GameManager::instance->isLastEffect;
}

// A new player's whole first chapter with the mouse: the fifteen stages, the boss's fruit and its
// parts, the level-ups' cards (the middle one each time), a resurrection when a fruit gets
// through, then the clear panel's MENU button.
TEST(BossBot, PlaysChapterOneThroughTheBossAndTheSaveHoldsTheChapterCleared) {
    SwipeFixture f;
    const StrokeBot bot;
    game::StageManager& stage = f.game.Stage();
    engine::SceneObject& clearPanel = f.game.Find("GameClearPanel");
    engine::SceneObject& gameOverPanel = f.game.Find("GameOverPanel");
    int resurrections = 0;
    bool bossSeen = false;
    int frame = 0;
    for (; frame < kFrameBudget && !clearPanel.IsActiveSelf(); ++frame) {
        // A fruit that got through: the player takes the game-over panel's resurrection.
        if (gameOverPanel.IsActiveSelf()) {
            gameOverPanel.FindDescendant("ResurrectionButton")->GetComponent<engine::Button>()->onClick.Invoke();
            ++resurrections;
            continue;
        }
        bossSeen = bossSeen || (game::EnemyMonkeyBoss::instance.IsAlive() &&
                                game::EnemyMonkeyBoss::instance->GetObject().IsActiveInScene());
        if (game::PerkManager::instance->perkPanel->IsActiveSelf()) {
            PerkOffer::Choose(f.game.world, 1);
            continue;
        }
        const auto stroke = InputBlocked() ? std::nullopt : bot.NextStroke();
        if (stroke) {
            f.Stroke(*stroke);
        } else {
            f.Frames(1);
        }
    }
    ASSERT_TRUE(clearPanel.IsActiveSelf()) << "the chapter was not cleared; stage " << stage.currentStage;
    EXPECT_LT(resurrections, 5) << "the bot plays, it does not only survive";
    EXPECT_TRUE(bossSeen);
    EXPECT_EQ(stage.currentStage, 15);
    EXPECT_EQ(game::EnemyMonkeyBoss::instance->totalCurrentHp, 0.0f);

    clearPanel.FindDescendant("MenuButton")->GetComponent<engine::Button>()->onClick.Invoke();
    std::ifstream save(f.game.data.Path() / "playerData.json");
    const auto saved = engine::Json::Read<game::SaveData>(std::string{std::istreambuf_iterator<char>(save), {}});
    EXPECT_TRUE(saved.chaper1Clear);
    EXPECT_EQ(saved.chapter1BestStage, 15) << "raised as the boss's clear effect began";
}

}  // namespace
