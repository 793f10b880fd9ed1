/*
 * Plays the game from title to menu, through a run and back, sending input only through the
 * scripted pointer. Menu buttons are tapped by object name through MenuFixture, while the fight is
 * driven by StrokeBot, whose world-space strokes Slash turns into pointer events. The scenes share
 * the managers' static instances, which the test reads to decide when to act and what to expect.
 * Each scene change is awaited by scene name before the next tap, because title and menu both have
 * a "StartButton".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/render/Camera.h"
#include "game/combat/PerkManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "game/menu/StatsUpgrade.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/stage/PerkOffer.h"
#include "tests/game/swipe/StrokeBot.h"

namespace {

// A player with the tutorial behind them, from the title through a run of chapter 1 and back,
// with nothing but the pointer: the bot slashes until three stages are cleared, then lets the
// fruit fall.
class MenuRoadTest : public ::testing::Test {
protected:
    static game::SaveData Player() {
        game::SaveData save;
        save.isTutorialClear = true;
        return save;
    }

    // Points are in world space, so they go through the main camera to screen pixels;
    // MenuFixture::Press would not do, as it takes canvas points and halves them. Every event gets
    // a frame of its own, so a stroke of n points takes n + 1 frames: one press, n - 1 moves and
    // one release. The release repeats the last point and adds no length. `points` must not be
    // empty.
    void Slash(const std::vector<engine::Vector2>& points) {
        const engine::Camera& camera = *engine::Camera::Main(game.world);
        const auto screen = [&](engine::Vector2 world) {
            const engine::Vector3 at = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
            return engine::Vector2{at.x, at.y};
        };
        game.pointer->Press(engine::Time::RealTimePrecise(), screen(points.front()));
        game.world.Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            game.pointer->Move(engine::Time::RealTimePrecise(), screen(points[i]));
            game.world.Frame();
        }
        game.pointer->Release(engine::Time::RealTimePrecise(), screen(points.back()));
        game.world.Frame();
    }

    // While either flag is set, PlayUntilCleared asks the bot for no stroke and lets single frames
    // pass.
    static bool InputBlocked() {
        return game::PerkManager::instance->isPerkPanel || game::GameManager::instance->isLastEffect;
    }

    /// Plays until `stages` are cleared; false when the frame budget ran out first.
    bool PlayUntilCleared(int stages) {
        const StrokeBot bot;
        // A turn of this loop is one card choice, one whole stroke or one idle frame, so a turn
        // that slashes runs several frames.
        for (int frame = 0; frame < 6000; ++frame) {
            if (game::StageManager::instance->currentStage >= stages) {
                return true;
            }
            // A level-up's cards: the player takes the middle one.
            if (game::PerkManager::instance->perkPanel->IsActiveSelf()) {
                PerkOffer::Choose(game.world, 1);
                continue;
            }
            const auto stroke = InputBlocked() ? std::nullopt : bot.NextStroke();
            if (stroke) {
                Slash(*stroke);
            } else {
                game.Frames(1);
            }
        }
        return false;
    }

    // Starts at the title, not at the menu that MenuFixture loads by default.
    MenuFixture game{Player(), game::TitleScene::Name};
};

TEST_F(MenuRoadTest, TitleMenuARunToTheGameOverAndBackShowsTheBestStageAndTheGoldBuysAnUpgrade) {
    game.world.Simulated()->SetFrameDelta(0.02);
    game.Tap("StartButton");
    game.Until([&] { return game.world.ActiveSceneName() == "02.Menu"; });
    game.Frames(5);
    EXPECT_EQ(game.Label("ChapterTitleText"), "1.Ninja Forest");
    EXPECT_EQ(game.Label("TopStageText"), "Top Stage 0");
    EXPECT_EQ(game.Label("HeldGoldText"), "0");

    game.Tap("StartButton");
    game.Until([&] { return game.world.ActiveSceneName() == "03.Ingame"; });
    game.Frames(2);
    ASSERT_TRUE(PlayUntilCleared(3));
    // Taken before the fruit is left to fall. The stage may still rise until the game is over,
    // hence the "at least" comparison with the stored best stage later.
    const int bestStage = game::StageManager::instance->currentStage;
    game.Until([&] { return game.Find("GameOverPanel").IsActiveSelf(); });
    // Read while the run's scene is still active, to be compared with the profile once the menu is
    // back.
    const int runGold = game::GameManager::instance->gainedGold;
    ASSERT_GE(runGold, 50) << "enough for the first attack upgrade";

    // Searching below the panel makes sure the button tapped is the game-over panel's own.
    game.Tap(*game.Find("GameOverPanel").FindDescendant("MenuButton"));
    game.Until([&] { return game.world.ActiveSceneName() == "02.Menu"; });
    game.Frames(5);
    // A reference, not a copy: the checks after the purchase read the changed values through it.
    const game::CurrencyManager& profile = *game::CurrencyManager::instance;
    EXPECT_EQ(profile.heldGold, runGold) << "the run's gold is banked";
    EXPECT_GE(profile.chapter1BestStage, bestStage);
    EXPECT_EQ(game.Label("TopStageText"), "Top Stage " + std::to_string(profile.chapter1BestStage));
    EXPECT_EQ(game.Label("HeldGoldText"), std::to_string(runGold));
    EXPECT_TRUE(game.Find("RedDot").IsActiveSelf());

    game.Tap("Tab0");
    // Gives the pager time to glide from the middle page to page 0, so the upgrade button has come
    // to rest where Tap will aim.
    game.Frames(60);
    game.Tap("AttackUpgradeButton");
    EXPECT_EQ(profile.heldGold, runGold - 50);
    EXPECT_EQ(profile.attackPower, 31.0f);
    EXPECT_EQ(game.Label("AttackLevelText"), "Lv.2");
    // Read back from the file with no extra frames after the tap, so the purchase must already be
    // on disk and not just in memory.
    const auto stored = engine::Json::Read<game::SaveData>(TempFolder::Read(game.data.Path() / "playerData.json"));
    EXPECT_EQ(stored.gold, runGold - 50);
    EXPECT_EQ(stored.attackPowerLevel, 2);
    EXPECT_EQ(stored.chapter1BestStage, profile.chapter1BestStage);
}

}  // namespace
