/*
 * Checks how a scroll view's content moves during a drag, after its release and through a linked
 * scrollbar. The tests share one list whose content hangs from the top of the view, and they
 * mostly follow the content's top edge, which starts at canvas y 1400. Scrolling down the list
 * raises that edge, by up to 3000 pixels. The frames run on a simulated clock of 60 per second, so
 * the motion does not depend on real time.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

using test::UiTestScene;

// A vertical list: a 1000 × 1000 view at (0, 400) and a 4000-high content hanging from its top.
struct ListScene {
    UiTestScene scene;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;

    explicit ListScene(MovementType movement = MovementType::Elastic) {
        SceneObject& viewObject = scene.Panel(scene.Root(), "View", {0, 400, 1000, 1000}).GetObject();
        viewObject.AddComponent<RectMask>();
        // The y of -3000 is relative to the view and puts the content's top level with the view's
        // top.
        content = scene.Box(viewObject, "Content", {0, 1000 - 4000, 1000, 4000}).GetComponent<RectTransform>();
        view = viewObject.AddComponent<ScrollView>();
        view->content = content;
        view->horizontal = false;
        view->movementType = movement;
        scene.ui->Layout();
    }
    float Top() const { return content->CanvasRect().Max().y; }
};

TEST(ScrollViewTest, AFlickGlidesOnAndSlowsToAStop) {
    ListScene list;
    list.scene.Drag({500, 600}, {500, 900}, 3);
    const float released = list.Top();
    // The release frame already glides a little past the 300 pixels dragged.
    EXPECT_GT(released, 1400 + 300 - 1.0f);

    list.scene.world.RunFrames(10);
    const float glided = list.Top() - released;
    EXPECT_GT(glided, 100.0f);
    list.scene.world.RunFrames(10);
    const float later = list.Top() - released - glided;
    EXPECT_GT(later, 0.0f);
    EXPECT_LT(later, glided);

    // Ten simulated seconds. The velocity must reach zero and not just shrink towards it, or the
    // content would never count as at rest.
    list.scene.world.RunFrames(600);
    EXPECT_EQ(list.view->Velocity(), Vector2{});
}

TEST(ScrollViewTest, ContentPulledPastAnEdgeResistsAndSpringsBackOrStopsThere) {
    for (const MovementType movement : {MovementType::Elastic, MovementType::Clamped}) {
        ListScene list(movement);
        // Turned off so that any movement after the release is the spring's doing and not a glide.
        list.view->inertia = false;
        list.scene.pointer->Press(list.scene.Screen({500, 900}));
        list.scene.world.Frame();
        // Pulls down by 400 pixels while the content is already at its top, so the whole distance
        // is past the edge. An elastic view follows only part of the way and a clamped one not at
        // all.
        list.scene.pointer->Move(list.scene.Screen({500, 500}));
        list.scene.world.Frame();
        const float pulled = 1400 - list.Top();
        if (movement == MovementType::Elastic) {
            EXPECT_GT(pulled, 50.0f);
            EXPECT_LT(pulled, 400.0f);
        } else {
            EXPECT_NEAR(pulled, 0.0f, 1e-3f);
        }
        list.scene.pointer->Release(list.scene.Screen({500, 500}));
        list.scene.world.RunFrames(90);
        EXPECT_NEAR(list.Top(), 1400, 0.5f);
    }
}

TEST(ScrollViewTest, ALinkedScrollbarAndTheNormalizedPositionFollowEachOther) {
    ListScene list;
    SceneObject& barObject = list.scene.Panel(list.scene.Root(), "Scrollbar", {1000, 400, 80, 1000}).GetObject();
    SceneObject& area = list.scene.Box(barObject, "Sliding Area", {0, 0, 80, 1000});
    auto* handle = list.scene.Panel(area, "Handle", {0, 0, 80, 100}).GetObject().GetComponent<RectTransform>();
    auto* bar = barObject.AddComponent<Scrollbar>();
    bar->direction = TrackDirection::BottomToTop;
    bar->handleRect = handle;
    list.view->verticalScrollbar = bar;
    // The view and the bar are brought into line during a frame, so one has to run before the bar
    // can be read.
    list.scene.world.Frame();

    // The content starts at its top.
    EXPECT_NEAR(bar->Value(), 1.0f, 1e-4f);
    // The handle shows the visible share, 1000 of 4000. That leaves 0.75 of the track to travel,
    // so at value 1 the handle's lower anchor is at 0.75.
    EXPECT_NEAR(bar->Size(), 0.25f, 1e-4f);
    EXPECT_NEAR(handle->AnchorMin().y, 0.75f, 1e-4f);

    // Setting the bar scrolls the view that same frame.
    bar->SetValue(0.0f);
    list.scene.world.Frame();
    EXPECT_NEAR(list.content->CanvasRect().y, 400, 1e-2f);
    EXPECT_NEAR(list.view->VerticalNormalizedPosition(), 0.0f, 1e-4f);

    list.view->SetVerticalNormalizedPosition(0.5f);
    // Half of the 3000 pixel range is 1500. The content has moved before any frame runs, while the
    // bar catches up in the next one.
    EXPECT_NEAR(list.Top(), 1400 + 1500, 1e-2f);
    list.scene.world.Frame();
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
