/*
 * Drives the title scene with simulated presses and frames and checks which scene follows. A press
 * and release on the start control fades into the menu, a save without a cleared tutorial reaches
 * the run within one frame, and a world with only the game content registered lists the title
 * first.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/content/GameContent.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

game::SaveData Tutorial(bool cleared) {
    game::SaveData save;
    save.isTutorialClear = cleared;
    return save;
}

TEST(TitleTest, TheStartControlFadesAndLoadsTheMenuOneAndAHalfScaledSecondsLater) {
    MenuFixture game(Tutorial(true), game::TitleScene::Name);
    ASSERT_EQ(game.world.ActiveSceneName(), "Title");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_TRUE(game.Find("FadeOut").IsActiveSelf()) << "the scene opens under its fade-out";
    EXPECT_FALSE(game.Find("FadeIn").IsActiveSelf());

    game.Press(game.CentreOf("StartButton"));
    game.Release();
    const double started = engine::Time::NowPrecise();
    EXPECT_TRUE(game.Find("FadeIn").IsActiveSelf());
    EXPECT_FALSE(game.Find("FadeOut").IsActiveSelf());
    game.Until([&] { return game.world.ActiveSceneName() == "02.Menu"; });
    // The scene change is seen only between frames, so the wait may miss 1.5 s by one frame at the
    // 60 per second checked above; 1e-6 absorbs rounding.
    EXPECT_NEAR(engine::Time::NowPrecise() - started, 1.5, 1.0 / 60.0 + 1e-6);
    EXPECT_NE(game.TryFind("ChapterPage"), nullptr);
}

TEST(TitleTest, APlayerWhoHasNotClearedTheTutorialGoesStraightToTheRun) {
    MenuFixture game(Tutorial(false), game::TitleScene::Name);
    game.Frames(1);
    EXPECT_EQ(game.world.ActiveSceneName(), "03.Ingame");
}

TEST(TitleTest, APlainLaunchOpensTheTitle) {
    engine::World world;
    RegisterGameContent(world);
    ASSERT_FALSE(world.SceneNames().empty());
    EXPECT_EQ(world.SceneNames().front(), game::TitleScene::Name);
}

}  // namespace
