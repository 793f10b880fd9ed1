/*
 * Drives the chapter menu through a fixture seeded with a save, checking which choices START
 * accepts, what the page shows on opening, and how the carousel, labels and selection follow one
 * another. The selection is held in ChapterManager::instance, which outlives the change from menu
 * to run, so the tests read it there and sometimes write it. Taps and drags go in first, then
 * frames run until the snap or the scene change can be checked. An unlocked choice leads through a
 * fade to the run scene, while a locked one brings up a popup and stays in the menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/flow/ChapterManager.h"
#include "game/menu/ChapterScrollSnap.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using game::Chapter;

// Clears are cumulative: 2 sets the flags of chapters 1 and 2 and leaves chapter 3's false, so no
// profile has a gap in its progress. Best stages keep their defaults unless a test sets them.
game::SaveData Profile(int chaptersCleared) {
    game::SaveData save;
    save.isTutorialClear = true;
    save.chaper1Clear = chaptersCleared >= 1;
    save.chaper2Clear = chaptersCleared >= 2;
    save.chaper3Clear = chaptersCleared >= 3;
    return save;
}

Chapter Selected() { return game::ChapterManager::instance->currentChapter; }

// Opens the menu, makes the choice as a player would (the carousel's selection for a story
// chapter, a mode's button), presses START and waits two seconds.
struct StartResult {
    // Empty when no popup is up right after START, which is how the table marks an accepted
    // choice.
    std::string message;
    std::string scene;
    // Read right after START, before the two seconds pass, so it shows what the press itself did
    // to the selection.
    Chapter selection;
};

StartResult PressStart(int chaptersCleared, Chapter choice) {
    MenuFixture menu(Profile(chaptersCleared));
    menu.Frames(3);
    if (choice == Chapter::GoldDungeon) {
        menu.Tap("GoldDungeonButton");
    } else if (choice == Chapter::InfinityMode) {
        menu.Tap("InfinityModeButton");
    } else {
        // Writing the manager's field stands in for a carousel drag; the frame after it gives the
        // menu a chance to react before START is pressed.
        game::ChapterManager::instance->currentChapter = choice;
        menu.Frames(1);
    }
    EXPECT_EQ(Selected(), choice);
    menu.Tap("StartButton");
    StartResult result;
    // The popup is read before the long wait, because an accepted choice replaces the menu scene
    // meanwhile and the reference must not be used after that.
    const engine::SceneObject& popup = menu.Find("MessagePanel");
    result.message = popup.IsActiveSelf() ? menu.Label("MessagePanelText") : "";
    result.selection = Selected();
    // At 60 frames a second this is two seconds, more than the 1.5 seconds from START to the run.
    // A wait below that would report the menu even for an unlocked chapter.
    menu.Frames(120);
    result.scene = menu.world.ActiveSceneName();
    return result;
}

TEST(ChapterUnlockTest, EachProfileStartsExactlyTheChaptersItHasUnlocked) {
    struct Case {
        int cleared;
        Chapter choice;
        const char* message;
        const char* scene;
        Chapter selectionAfter;
    };
    constexpr const char* run = "03.Ingame";
    constexpr const char* menu = "02.Menu";
    // A story chapter needs the one before it cleared, and both modes need chapter 3. A refused
    // story chapter stays selected, but a refused mode gives way to the furthest unlocked story
    // chapter: with one chapter cleared, GoldDungeon ends on Chapter2.
    const Case cases[] = {
        {0, Chapter::Chapter1, "", run, Chapter::Chapter1},
        {0, Chapter::Chapter2, "Clear Chapter 1 to unlock", menu, Chapter::Chapter2},
        {0, Chapter::Chapter3, "Clear Chapter 2 to unlock", menu, Chapter::Chapter3},
        {0, Chapter::GoldDungeon, "Clear Chapter 3 to unlock", menu, Chapter::Chapter1},
        {0, Chapter::InfinityMode, "Clear Chapter 3 to unlock", menu, Chapter::Chapter1},
        {1, Chapter::Chapter1, "", run, Chapter::Chapter1},
        {1, Chapter::Chapter2, "", run, Chapter::Chapter2},
        {1, Chapter::Chapter3, "Clear Chapter 2 to unlock", menu, Chapter::Chapter3},
        {1, Chapter::GoldDungeon, "Clear Chapter 3 to unlock", menu, Chapter::Chapter2},
        {1, Chapter::InfinityMode, "Clear Chapter 3 to unlock", menu, Chapter::Chapter2},
        {2, Chapter::Chapter1, "", run, Chapter::Chapter1},
        {2, Chapter::Chapter2, "", run, Chapter::Chapter2},
        {2, Chapter::Chapter3, "", run, Chapter::Chapter3},
        {2, Chapter::GoldDungeon, "Clear Chapter 3 to unlock", menu, Chapter::Chapter3},
        {2, Chapter::InfinityMode, "Clear Chapter 3 to unlock", menu, Chapter::Chapter3},
        {3, Chapter::Chapter1, "", run, Chapter::Chapter1},
        {3, Chapter::Chapter2, "", run, Chapter::Chapter2},
        {3, Chapter::Chapter3, "", run, Chapter::Chapter3},
        {3, Chapter::GoldDungeon, "", run, Chapter::GoldDungeon},
        {3, Chapter::InfinityMode, "", run, Chapter::InfinityMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cleared << " chapters cleared, choice " << static_cast<int>(c.choice));
        const StartResult result = PressStart(c.cleared, c.choice);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.scene, c.scene);
        EXPECT_EQ(result.selection, c.selectionAfter);
    }
}

TEST(ChapterUnlockTest, TheRunStartsOneAndAHalfScaledSecondsAfterTheFadeBegins) {
    MenuFixture menu(Profile(0));
    menu.Tap("StartButton");
    EXPECT_TRUE(menu.Find("FadeIn").IsActiveSelf());
    const double pressed = engine::Time::NowPrecise();
    menu.Until([&] { return menu.world.ActiveSceneName() == "03.Ingame"; });
    // The scene change is noticed on a frame boundary, so the measured time may be off by one
    // frame of 1/60 second; the tiny extra absorbs rounding.
    EXPECT_NEAR(engine::Time::NowPrecise() - pressed, 1.5, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(Selected(), Chapter::Chapter1) << "the run plays the chapter chosen";
}

TEST(ChapterPageTest, EachVisitOpensOnTheFurthestStoryChapterWithItsLocksAndRecord) {
    struct Case {
        int cleared;
        Chapter opensOn;
        const char* title;
        bool lock2;
        bool lock3;
    };
    // Two and three clears open on the same page, since no story chapter follows the third.
    const Case cases[] = {
        {0, Chapter::Chapter1, "1.Ninja Forest", true, true},
        {1, Chapter::Chapter2, "2.Morning Sea", false, true},
        {2, Chapter::Chapter3, "3.Night Sea", false, false},
        {3, Chapter::Chapter3, "3.Night Sea", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        game::SaveData save = Profile(c.cleared);
        save.infinityModeTopStage = 23;
        MenuFixture menu(save);
        menu.Frames(10);
        EXPECT_EQ(Selected(), c.opensOn);
        EXPECT_EQ(menu.Label("ChapterTitleText"), c.title);
        EXPECT_EQ(menu.Find("Chapter2Lock").IsActiveSelf(), c.lock2);
        EXPECT_EQ(menu.Find("Chapter3Lock").IsActiveSelf(), c.lock3);
        EXPECT_EQ(menu.Label("InfinityModeTopStageText"), "Top Stage:23");
        // The enum counts from 0 and the object names from 1: Chapter2 has the value 1, which
        // gives map 2 and so "Chapter2Map" and "Chapter2Item". The other two maps must be hidden.
        const int map = static_cast<int>(c.opensOn) + 1;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(menu.Find("Chapter" + std::to_string(i) + "Map").IsActiveSelf(), i == map);
        }
        EXPECT_TRUE(menu.log.Has(engine::LogLevel::Info, "현재 선택된 챕터: " + game::EnumName(c.opensOn)));
        // The carousel has snapped its item into the middle, full size.
        const auto& snap = *menu.Find("ChapterCarousel").GetComponent<game::ChapterScrollSnap>();
        // The carousel's index counts from 0 like the enum, so it is compared without the added 1.
        EXPECT_EQ(snap.GetClosestIndex(), static_cast<int>(c.opensOn));
        const std::string item = "Chapter" + std::to_string(map) + "Item";
        EXPECT_NEAR(menu.CentreOf(item).y, menu.CentreOf("ChapterCarousel").y, 1.0f);
    }
}

TEST(ChapterPageTest, AModeButtonKeepsTheStoryTitleAndTheBestStageNamesTheSelection) {
    game::SaveData save = Profile(1);
    save.chapter1BestStage = 15;
    save.chapter2BestStage = 7;
    MenuFixture menu(save);
    menu.Frames(3);
    // One clear opens the page on chapter 2, hence its best stage 7 and not chapter 1's 15.
    EXPECT_EQ(menu.Label("TopStageText"), "Top Stage 7");
    game::ChapterManager::instance->currentChapter = Chapter::Chapter1;
    menu.Frames(1);
    EXPECT_EQ(menu.Label("TopStageText"), "<color=yellow>CLEAR!</color>");
    EXPECT_EQ(menu.Label("ChapterTitleText"), "1.Ninja Forest");
    menu.Tap("GoldDungeonButton");
    EXPECT_EQ(Selected(), Chapter::GoldDungeon);
    // The label follows the selected mode, which has no story record to show, while the title
    // below still names the last story chapter.
    EXPECT_EQ(menu.Label("TopStageText"), "Top Stage 0");
    EXPECT_EQ(menu.Label("ChapterTitleText"), "1.Ninja Forest") << "a mode has no map and keeps the title";
    EXPECT_FALSE(menu.Find("Chapter1Map").IsActiveSelf());
    EXPECT_TRUE(menu.log.Has(engine::LogLevel::Info, "현재 선택된 챕터: GoldDungeon"));
}

TEST(ChapterPageTest, DraggingTheCarouselSelectsTheNearestChapterLockedOrNot) {
    MenuFixture menu(Profile(1));
    menu.Frames(10);
    ASSERT_EQ(Selected(), Chapter::Chapter2);
    // Up by one and a bit items' pitch: chapter 3 comes nearest the middle.
    const engine::Vector2 start = menu.CentreOf("ChapterCarousel");
    menu.Press(start);
    // Ten moves of 46 add up to 460 upwards.
    for (int step = 1; step <= 10; ++step) {
        menu.MoveTo(start + engine::Vector2{0.0f, 46.0f * static_cast<float>(step)});
    }
    menu.Release();
    // The selection is already right on release; the 60 frames that follow are for the snap and
    // for the items' scales to settle at 1.0 in the middle and 0.4 beside it.
    EXPECT_EQ(Selected(), Chapter::Chapter3);
    menu.Frames(60);
    EXPECT_NEAR(menu.CentreOf("Chapter3Item").y, menu.CentreOf("ChapterCarousel").y, 1.0f) << "snapped into the middle";
    EXPECT_NEAR(menu.Find("Chapter3Item").GetTransform().LocalScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(menu.Find("Chapter2Item").GetTransform().LocalScale().x, 0.4f, 0.01f);
    EXPECT_EQ(menu.Label("ChapterTitleText"), "3.Night Sea");

    menu.Tap("StartButton");
    EXPECT_EQ(menu.Label("MessagePanelText"), "Clear Chapter 2 to unlock");
    menu.Frames(120);
    EXPECT_EQ(menu.world.ActiveSceneName(), "02.Menu");
    EXPECT_EQ(Selected(), Chapter::Chapter3) << "a locked story chapter stays selected";
}

}  // namespace
