/*
 * Drives a simulated pointer over small canvases and checks which object receives each click,
 * hover and drag. Results are read from click counters, from a shared log of callbacks whose order
 * matters, or from how far scroll contents moved. Events are queued on the test pointer and take
 * effect at the next world frame, so the tests alternate between queuing and running frames.
 * Coordinates are canvas pixels, two to a screen pixel, measured from the bottom-left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using test::PointerLog;
using test::UiTestScene;

// A button over a plain image; counts its clicks.
struct CountedButton {
    Button* button = nullptr;
    int clicks = 0;
};

// The listener keeps a reference to counted, so the caller's object must stay at its address for
// as long as the scene can still deliver clicks.
void MakeButton(UiTestScene& scene, SceneObject& parent, const std::string& name, Rect area, CountedButton& counted) {
    Image& image = scene.Panel(parent, name, area);
    counted.button = image.GetObject().AddComponent<Button>();
    counted.button->targetGraphic = &image;
    counted.button->onClick.AddListener([&counted] { ++counted.clicks; });
}

// A panel that writes down the callbacks it gets.
SceneObject& LoggedPanel(UiTestScene& scene, SceneObject& parent, const std::string& name, Rect area,
                         std::vector<std::string>& log, bool passDrags = false) {
    SceneObject& object = scene.Panel(parent, name, area).GetObject();
    object.AddComponent<PointerLog>(log, passDrags);
    return object;
}

TEST(PointerRoutingTest, TheTopmostControlGetsTheClick) {
    UiTestScene scene;
    CountedButton back;
    CountedButton front;
    MakeButton(scene, scene.Root(), "Back", {100, 100, 400, 400}, back);
    MakeButton(scene, scene.Root(), "Front", {300, 300, 400, 400}, front);

    // The point lies in both squares, Back covering 100 to 500 and Front 300 to 700 on each axis;
    // Front was created later and wins.
    scene.Click({350, 350});
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 0);

    // Only Back covers this point, which shows that it was merely covered before and is still able
    // to take a click.
    scene.Click({150, 150});
    EXPECT_EQ(back.clicks, 1);

    // A canvas with a higher sorting order is above, whatever the scene order.
    SceneObject& overlayRoot = scene.world.CreateObject("Overlay");
    overlayRoot.AddComponent<Canvas>()->sortingOrder = 1;
    // The overlay is the later object and its button covers the point too, but order 2 beats order
    // 1, so the click still goes to Front.
    scene.canvas->sortingOrder = 2;
    CountedButton overlay;
    MakeButton(scene, overlayRoot, "OverlayButton", {100, 100, 800, 800}, overlay);
    scene.Click({350, 350});
    EXPECT_EQ(front.clicks, 2);
    EXPECT_EQ(overlay.clicks, 0);
}

TEST(PointerRoutingTest, APressOnALabelReachesTheButtonAroundIt) {
    UiTestScene scene;
    CountedButton counted;
    MakeButton(scene, scene.Root(), "Button", {100, 100, 400, 200}, counted);
    // The label fills the whole button, so no point of the button is left uncovered by it. It has
    // no click handling of its own here, and the press has to climb to the parent.
    SceneObject& label = scene.Box(counted.button->GetObject(), "Label", {0, 0, 400, 200});
    label.AddComponent<Text>()->text = "확인";

    scene.Click({200, 200});
    EXPECT_EQ(counted.clicks, 1);

    // Released elsewhere: no click.
    scene.pointer->Press(scene.Screen({200, 200}));
    scene.world.Frame();
    scene.pointer->Release(scene.Screen({900, 1500}));
    scene.world.Frame();
    // The count is still 1 from the first click; a press alone adds nothing when the release lands
    // outside the button.
    EXPECT_EQ(counted.clicks, 1);
}

// One setting of the group's two switches, with the clicks each button should have and whether the
// pointer should count as being over the UI.
struct GroupCase {
    bool interactable;
    bool blocksRaycasts;
    int frontClicks;
    int backClicks;
    bool overUi;
};

TEST(PointerRoutingTest, ACanvasGroupBlocksOrPassesClicks) {
    // Blocking decides whether the click stops at the group, and interactable decides whether the
    // stopped click does anything. With interactable off and blocking on, neither button reacts;
    // with blocking off, Back gets the click whatever interactable says.
    const GroupCase cases[] = {
        {true, true, 1, 0, true},
        {false, true, 0, 0, true},
        {true, false, 0, 1, true},
        {false, false, 0, 1, true},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "interactable " << c.interactable << ", blocks " << c.blocksRaycasts);
        UiTestScene scene;
        CountedButton back;
        MakeButton(scene, scene.Root(), "Back", {100, 100, 400, 400}, back);
        // A bare box without an image, so the full-screen panel itself catches nothing and only
        // the button inside it is affected by the group.
        SceneObject& panel = scene.Box(scene.Root(), "Panel", {0, 0, 1080, 1920});
        auto* group = panel.AddComponent<CanvasGroup>();
        group->interactable = c.interactable;
        group->blocksRaycasts = c.blocksRaycasts;
        CountedButton front;
        MakeButton(scene, panel, "Front", {100, 100, 400, 400}, front);

        scene.Click({300, 300});
        EXPECT_EQ(front.clicks, c.frontClicks);
        EXPECT_EQ(back.clicks, c.backClicks);
        // True even when the group lets the pointer through, because Back is still under it.
        EXPECT_EQ(scene.ui->IsPointerOverUI(), c.overUi);
    }
}

TEST(PointerRoutingTest, HoverAndPressCallbacksReachTheirObjects) {
    UiTestScene scene;
    std::vector<std::string> log;
    SceneObject& card = LoggedPanel(scene, scene.Root(), "Card", {100, 100, 400, 400}, log);
    // The icon's area is relative to the card, so on the canvas it covers 150 to 250 on each axis.
    LoggedPanel(scene, card, "Icon", {50, 50, 100, 100}, log);

    // This point is on the card but outside the icon, so the card is entered alone first.
    scene.pointer->Move(scene.Screen({120, 120}));
    scene.world.Frame();
    EXPECT_TRUE(scene.ui->IsPointerOverUI());
    scene.pointer->Move(scene.Screen({200, 200}));
    scene.pointer->Press(scene.Screen({200, 200}));
    scene.world.Frame();
    scene.pointer->Release(scene.Screen({200, 200}));
    scene.world.Frame();
    scene.pointer->Move(scene.Screen({900, 1500}));
    scene.world.Frame();
    EXPECT_FALSE(scene.ui->IsPointerOverUI());

    // Moving onto the icon does not exit the card, since the card is its parent and stays hovered.
    // Press, release and click go to the icon alone, and on leaving the child is exited before the
    // parent.
    EXPECT_EQ(log, (std::vector<std::string>{"Card:enter", "Icon:enter", "Icon:down", "Icon:up", "Icon:click", "Icon:exit",
                                             "Card:exit"}));
}

TEST(PointerRoutingTest, WithoutUiUnderThePointerTheWorldPickerNamesTheTarget) {
    UiTestScene scene;
    std::vector<std::string> log;
    scene.Panel(scene.Root(), "Button", {0, 0, 200, 200});
    SceneObject& enemy = scene.world.CreateObject("Enemy");
    enemy.AddComponent<PointerLog>(log);
    // The picker gets screen pixels, half the canvas values: canvas y 1000 arrives as 500 and
    // picks the enemy, while canvas y 100 would arrive as 50 and pick nothing.
    scene.ui->SetWorldPicker([&](Vector2 screen) { return screen.y > 300 ? &enemy : nullptr; });

    // Two steps give two drag callbacks, the first in the same frame as beginDrag.
    scene.Drag({500, 1000}, {700, 1000}, 2);
    // The drag went to the object that got the press, so it keeps its up and its click.
    EXPECT_EQ(log, (std::vector<std::string>{"Enemy:enter", "Enemy:down", "Enemy:beginDrag", "Enemy:drag", "Enemy:drag",
                                             "Enemy:up", "Enemy:click", "Enemy:endDrag"}));
    log.clear();
    // The panel now lies under the pointer and takes the press. It has no log, so the enemy's exit
    // is the only line written.
    scene.Click({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Enemy:exit"}));
}

// An outer scroll view over a wide or tall content, holding an inner one that scrolls the other way.
struct NestedViews {
    ScrollView* outer = nullptr;
    ScrollView* inner = nullptr;
};

// Builds the pair so that the inner view covers 100 to 980 by 100 to 1820 on the canvas in both
// orientations, which lets the tests use the same pointer positions for either. Both contents
// start at the beginning of their range.
NestedViews MakeNested(UiTestScene& scene, bool outerHorizontal) {
    NestedViews views;
    SceneObject& outerView = scene.Panel(scene.Root(), "Pager", {0, 0, 1080, 1920}).GetObject();
    outerView.AddComponent<RectMask>();
    // Contents start at the view's top-left and reach right or down past it.
    const Rect pages = outerHorizontal ? Rect{0, 0, 3240, 1920} : Rect{0, 1920 - 5760, 1080, 5760};
    SceneObject& outerContent = scene.Box(outerView, "Pages", pages);
    views.outer = outerView.AddComponent<ScrollView>();
    views.outer->content = outerContent.GetComponent<RectTransform>();
    views.outer->horizontal = outerHorizontal;
    views.outer->vertical = !outerHorizontal;
    // Without inertia the content stops with the pointer, so a drag of 300 can be checked as a
    // distance of 300.
    views.outer->inertia = false;

    // The y is measured from the bottom of the content. For the tall content it is 5760 - 1820 =
    // 3940, which on the canvas is -3840 + 3940 = 100, the same as for the wide one.
    SceneObject& innerView = scene.Panel(outerContent, "List", {100, pages.height - 1820, 880, 1720}).GetObject();
    innerView.AddComponent<RectMask>();
    const Rect rows = outerHorizontal ? Rect{0, 1720 - 4000, 880, 4000} : Rect{0, 0, 4000, 1720};
    SceneObject& innerContent = scene.Box(innerView, "Rows", rows);
    views.inner = innerView.AddComponent<ScrollView>();
    views.inner->content = innerContent.GetComponent<RectTransform>();
    views.inner->horizontal = !outerHorizontal;
    views.inner->vertical = outerHorizontal;
    views.inner->inertia = false;
    // Settles the placements now, before a test records its starting positions.
    scene.ui->Layout();
    return views;
}

Vector2 ContentPosition(const ScrollView& view) { return view.content->AnchoredPosition(); }

TEST(PointerRoutingTest, ANestedScrollViewPassesDragsAlongItsParentsAxisToTheParent) {
    for (const bool outerHorizontal : {true, false}) {
        SCOPED_TRACE(outerHorizontal ? "horizontal pager, vertical list" : "vertical pager, horizontal list");
        UiTestScene scene;
        NestedViews views = MakeNested(scene, outerHorizontal);
        const Vector2 outerStart = ContentPosition(*views.outer);
        const Vector2 innerStart = ContentPosition(*views.inner);
        const Vector2 alongInner = outerHorizontal ? Vector2{0, 300} : Vector2{-300, 0};
        // The 20 pixels across the main direction make the drag slightly slanted, so the larger
        // component has to decide who scrolls.
        const Vector2 alongOuter = outerHorizontal ? Vector2{-300, 20} : Vector2{20, 300};

        scene.Drag({540, 600}, Vector2{540, 600} + alongInner);
        EXPECT_EQ(ContentPosition(*views.outer), outerStart);
        EXPECT_NEAR((ContentPosition(*views.inner) - innerStart).Magnitude(), 300.0f, 1.0f);

        const Vector2 innerAfter = ContentPosition(*views.inner);
        scene.Drag({540, 600}, Vector2{540, 600} + alongOuter);
        // Compared with the position after the first drag, so even the slanted part must not leak
        // into the inner view.
        EXPECT_EQ(ContentPosition(*views.inner), innerAfter);
        const Vector2 outerMoved = ContentPosition(*views.outer) - outerStart;
        EXPECT_NEAR(outerHorizontal ? outerMoved.x : outerMoved.y, outerHorizontal ? -300.0f : 300.0f, 1.0f);
    }
}

TEST(PointerRoutingTest, ADragTakenByAScrollViewCancelsThePressedButton) {
    UiTestScene scene;
    // The outer view scrolls sideways here, so the vertical drag below belongs to the inner list.
    NestedViews views = MakeNested(scene, true);
    CountedButton row;
    // On the canvas the row spans 400..600 in y.
    MakeButton(scene, views.inner->content->GetObject(), "RowButton", {0, 2580, 880, 200}, row);
    const Vector2 start = ContentPosition(*views.inner);

    scene.pointer->Move(scene.Screen({500, 500}));
    scene.pointer->Press(scene.Screen({500, 500}));
    scene.world.Frame();
    EXPECT_TRUE(row.button->IsPressed());
    scene.pointer->Move(scene.Screen({500, 800}));
    scene.world.Frame();
    // Checked before the release, so it is the start of the drag that lets go of the button and
    // not the pointer going up.
    EXPECT_FALSE(row.button->IsPressed());
    scene.pointer->Release(scene.Screen({500, 800}));
    scene.world.Frame();

    // The row scrolls along with the pointer and spans 700 to 900 by now, so the release at 800 is
    // still over it. No click may come of it even so.
    EXPECT_EQ(row.clicks, 0);
    EXPECT_NEAR(ContentPosition(*views.inner).y - start.y, 300.0f, 1.0f);
}

TEST(PointerRoutingTest, AHandlerThatPassesTheDragHandsItToItsParent) {
    UiTestScene scene;
    std::vector<std::string> log;
    SceneObject& parent = LoggedPanel(scene, scene.Root(), "Parent", {0, 0, 1080, 1920}, log);
    LoggedPanel(scene, parent, "Child", {100, 100, 500, 500}, log, true);

    // One step is enough: its single frame holds both beginDrag calls, the child's up and the
    // parent's first drag.
    scene.Drag({300, 300}, {300, 600}, 1);
    // The child is asked first and declines, then the parent begins the drag. The child gets its
    // up at that moment, before the real release, and no click, because the drag now belongs to
    // another object.
    const std::vector<std::string> expected{"Parent:enter", "Child:enter", "Child:down", "Child:beginDrag",
                                            "Parent:beginDrag", "Child:up", "Parent:drag", "Parent:endDrag"};
    EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace engine
