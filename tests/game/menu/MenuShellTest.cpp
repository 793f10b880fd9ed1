/*
 * Drives the menu's five-page pager through its tabs and through drags, and checks where it comes
 * to rest. Every test starts from a fresh MenuFixture on the middle page, sends pointer events,
 * lets the glide settle and then reads the pager's target index and scrollbar value. The index
 * changes with the decision to turn a page, while the scrollbar follows over many frames, so the
 * value is only compared with a page's resting place after Settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/menu/NestedScrollManager.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

game::SaveData ClearedTutorial() {
    game::SaveData save;
    save.isTutorialClear = true;
    return save;
}

class MenuShellTest : public ::testing::Test {
protected:
    game::NestedScrollManager& Pager() const { return *menu.Find("Pager").GetComponent<game::NestedScrollManager>(); }
    // Runs from 0 to 1 over five pages, so page i rests at 0.25 * i: page 2 at 0.5, page 4 at 1.
    float PagerValue() const { return Pager().scrollbar->Value(); }
    // The pager covers only a part of the remaining way per frame, so it needs many frames to come
    // within the tests' tolerance of 0.001.
    void Settle() { menu.Frames(150); }
    void GoToPage(int page) {
        menu.Tap("Tab" + std::to_string(page));
        Settle();
    }
    /// A sideways drag on the pager that passes the drag threshold, then ends with a last move
    /// of `lastMove` screen pixels.
    void Flick(float lastMove) {
        // Points are canvas units, two to a screen pixel. The lead-in of -30 is therefore 15
        // pixels to the left, and lastMove is doubled to come out in pixels. With lastMove -18.5
        // the finger goes from x 540 to 510 to 473. Release stays at the last point, so it adds no
        // movement.
        const engine::Vector2 start{540.0f, 1000.0f};
        menu.Press(start);
        menu.MoveTo(start + engine::Vector2{-30.0f, 0.0f});
        menu.MoveTo(menu.finger + engine::Vector2{lastMove * 2.0f, 0.0f});
        menu.Release();
        Settle();
    }

    MenuFixture menu{ClearedTutorial()};
};

TEST_F(MenuShellTest, FivePagesWithTheirContentRootsOpenOnTheMiddleOne) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> pages = {
        {"UpgradePage", {"UpgradeContent", "SkinContent"}},
        {"SkillPage", {"SkillContent"}},
        {"ChapterPage", {"ChapterContent"}},
        {"PerkPage", {"PerkListContent"}},
        {"RankingPage", {"RankingContent", "RankingFixed"}},
    };
    // The order of the children is the page order that tab numbers and targetIndex count by.
    const auto& children = menu.Find("Pager").FindDescendant("Content")->Children();
    ASSERT_EQ(children.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(children[i]->Name(), pages[i].first);
        for (const std::string& root : pages[i].second) {
            EXPECT_NE(children[i]->FindDescendant(root), nullptr) << root;
        }
    }
    EXPECT_EQ(menu.world.FindWithTag("NestedScrollManager"), &menu.Find("Pager"));
    Settle();
    EXPECT_EQ(Pager().targetIndex, 2);
    EXPECT_FLOAT_EQ(PagerValue(), 0.5f);
    const float pageLeft = menu.Find("ChapterPage").GetComponent<engine::RectTransform>()->CanvasRect().x;
    EXPECT_NEAR(pageLeft, 0.0f, 0.5f) << "the chapter page fills the screen";
}

TEST_F(MenuShellTest, ATabGlidesToItsPageWidensItsButtonAndRaisesItsMark) {
    menu.Tap("Tab4");
    menu.Frames(1);
    const float afterOneFrame = PagerValue();
    EXPECT_GT(afterOneFrame, 0.5f);
    // A tenth of the way from 0.5 to 1 gives 0.55, and a second such step 0.595, so the bound
    // allows a glide that began during the tap but not a jump.
    EXPECT_LT(afterOneFrame, 0.6f) << "a tenth of the way per frame";
    Settle();
    EXPECT_NEAR(PagerValue(), 1.0f, 1e-3f);
    EXPECT_EQ(Pager().targetIndex, 4);
    for (int i = 0; i < game::NestedScrollManager::SIZE; ++i) {
        const std::string tab = "Tab" + std::to_string(i);
        EXPECT_FLOAT_EQ(menu.Find(tab).GetComponent<engine::RectTransform>()->SizeDelta().x, i == 4 ? 241.0f : 117.0f);
        EXPECT_EQ(menu.Find("TabIcon" + std::to_string(i)).FindDescendant("Caption")->IsActiveSelf(), i == 4);
    }
    EXPECT_NEAR(menu.Find("TabIcon4").GetComponent<engine::RectTransform>()->AnchoredPosition().y, -23.0f, 0.01f);
    EXPECT_NEAR(menu.Find("TabIcon4").GetTransform().LocalScale().x, 1.2f, 1e-3f);
}

TEST_F(MenuShellTest, AFlickTurnsThePageOnlyPastEighteenPixelsAndNeverPastTheEnds) {
    struct Case {
        int startPage;
        float lastMove;
        int endPage;
    };
    // A positive move drags the content right, towards the previous page. Exactly 18 stays and
    // 18.5 turns, in both directions. Only the last move counts: at 18.5 the finger has moved a
    // net 3.5 pixels to the right after the 15-pixel lead-in and the page still turns, while -18
    // makes 33 pixels in all and does not. The outward flicks on pages 0 and 4 stay where they
    // are.
    const Case cases[] = {
        {2, 18.0f, 2}, {2, 18.5f, 1}, {2, -18.0f, 2}, {2, -18.5f, 3}, {0, 30.0f, 0}, {4, -30.0f, 4}, {4, 30.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.startPage << ", last move " << c.lastMove);
        GoToPage(c.startPage);
        Flick(c.lastMove);
        EXPECT_EQ(Pager().targetIndex, c.endPage);
        EXPECT_NEAR(PagerValue(), 0.25f * static_cast<float>(c.endPage), 1e-3f);
    }
}

TEST_F(MenuShellTest, AListPageScrollsUpAndDownButHandsSidewaysDragsToThePager) {
    // A list three screens tall on the perk page.
    auto* list = menu.Find("PerkListContent").GetComponent<engine::RectTransform>();
    list->SetSizeDelta({list->SizeDelta().x, 4800.0f});
    // The scrollbar is taken by position, as the page's second child, so this depends on the order
    // in which the page is built.
    auto* bar = menu.Find("PerkPage").Children()[1]->GetComponent<engine::Scrollbar>();
    GoToPage(3);
    ASSERT_NEAR(bar->Value(), 1.0f, 1e-3f) << "a list opens at its top";

    const engine::Vector2 start{540.0f, 900.0f};
    menu.Press(start);
    // Eight moves of 60 add up to 480 canvas units. With about 3200 units of the list out of view
    // that is some 0.15 of the bar's range, well past the 0.95 limit checked below.
    for (int step = 1; step <= 8; ++step) {
        menu.MoveTo(start + engine::Vector2{0.0f, 60.0f * static_cast<float>(step)});
    }
    menu.Release();
    Settle();
    EXPECT_LT(bar->Value(), 0.95f) << "an upward drag scrolls the list";
    EXPECT_EQ(Pager().targetIndex, 3) << "and leaves the page where it is";

    // Starts at x 540, y 1000, which lies on the list, so the list receives the drag first and has
    // to pass it on.
    Flick(-30.0f);
    EXPECT_EQ(Pager().targetIndex, 4) << "a sideways flick on the list turns the page";
    EXPECT_LT(bar->Value(), 0.95f) << "leaving a list keeps its place";
    GoToPage(3);
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-3f) << "coming back to a list scrolls it to its top";
}

}  // namespace
