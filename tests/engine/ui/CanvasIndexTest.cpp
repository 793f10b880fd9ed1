/*
 * Checks that canvases and layouts made, switched, moved or destroyed between frames are treated
 * at the next frame as they then stand. The canvas test builds a new scene for each row of a
 * table, runs a few frames so that there is something to keep, applies the row's change, and
 * clicks a point that two stacked panels both cover; their logs show which canvas took the click.
 * Each row runs with caches on and off and expects the same answer. The layout test stays in one
 * scene and follows the x position of a second child while its row's layout is made, disabled,
 * enabled and replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/HorizontalLayout.h"

namespace engine {
namespace {

using test::PointerLog;
using test::UiTestScene;

// The UI keeps what it found in the scene from frame to frame; whatever changed in between must
// be seen at the next frame as if the scene were searched afresh.

// A canvas drawn over the fixture's, with a panel across the whole of both; the pointer lands on
// whichever canvas is on top.
struct FrontCanvas {
    // The panel's PointerLog reports into this struct's own log, so the struct must stay at one
    // address; the test builds it in place inside an optional for that reason.
    explicit FrontCanvas(UiTestScene& scene) : canvas(scene.world.CreateObject("Front").AddComponent<Canvas>()) {
        // Has to be above the order of the fixture's canvas. The row that sets -1 needs that order
        // to lie between the two values.
        canvas->sortingOrder = 1;
        scene.Panel(canvas->GetObject(), "FrontPanel", {0, 0, 1080, 1920}).GetObject().AddComponent<PointerLog>(log);
    }
    Canvas* canvas;
    std::vector<std::string> log;
};

// One row of the table. With frontBeforeFirstFrames false, the front canvas is built only after
// the first frames, just before change runs. frontHit says whether the front panel gets the click;
// the back panel is expected to get it in exactly the other cases.
struct ChangeCase {
    const char* name;
    bool frontBeforeFirstFrames;
    std::function<void(UiTestScene&, FrontCanvas&)> change;
    bool frontHit;
};

TEST(CanvasIndexTest, ACanvasChangedBetweenFramesIsHitAsItNowStands) {
    const ChangeCase cases[] = {
        {"made after the first frames", false, [](UiTestScene&, FrontCanvas&) {}, true},
        {"disabled", true, [](UiTestScene&, FrontCanvas& front) { front.canvas->SetEnabled(false); }, false},
        {"disabled, then enabled again", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             // The frame in between lets the UI see the canvas disabled. Without it the two
             // switches would cancel out before any frame looked.
             front.canvas->SetEnabled(false);
             scene.world.Frame();
             front.canvas->SetEnabled(true);
         },
         true},
        {"its object deactivated", true, [](UiTestScene&, FrontCanvas& front) { front.canvas->GetObject().SetActive(false); }, false},
        {"its object destroyed", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             // After this, front.canvas must not be followed any more. The test reads only
             // front->log, which belongs to the struct and not to the destroyed object.
             scene.world.Destroy(front.canvas->GetObject());
             scene.world.Frame();
         },
         false},
        {"its component destroyed", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             // Only the component goes; its object and the panel below stay active, but with no
             // canvas over them the panel is expected to miss the click.
             scene.world.Destroy(*front.canvas);
             scene.world.Frame();
         },
         false},
        {"moved below the other by its sorting order", true, [](UiTestScene&, FrontCanvas& front) { front.canvas->sortingOrder = -1; }, false},
        // Pools switch objects off and on and move them about between frames.
        {"its object deactivated, then activated again", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             front.canvas->GetObject().SetActive(false);
             scene.world.Frame();
             front.canvas->GetObject().SetActive(true);
         },
         true},
        {"its object activated under the other canvas, whose part it now is", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             front.canvas->GetObject().SetActive(false);
             scene.world.Frame();
             // The move happens while the object is off and a frame has already seen it off, so
             // the new parent and the activation come to light together. Though now nested in the
             // fixture's canvas, the front panel must still win the click.
             front.canvas->GetTransform().SetParent(&scene.Root().GetTransform(), true);
             front.canvas->GetObject().SetActive(true);
         },
         true},
        {"made after the first frames, moved into an inactive object, then activated", false,
         [](UiTestScene& scene, FrontCanvas& front) {
             // The canvas's own object is never switched here. It goes dark by moving under an
             // inactive parent and comes back when that parent is activated, so watching only the
             // canvas's own flag would miss both steps.
             SceneObject& idle = scene.world.CreateObject("Idle");
             idle.SetActive(false);
             scene.world.Frame();
             front.canvas->GetTransform().SetParent(&idle.GetTransform(), true);
             scene.world.Frame();
             idle.SetActive(true);
         },
         true},
        {"its parent deactivated while it was off", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             // The canvas's own switch ends up on, but its parent was turned off while it was
             // inactive, so it stays inactive in the scene and the click falls through to the back
             // panel.
             SceneObject& holder = scene.world.CreateObject("Holder");
             front.canvas->GetTransform().SetParent(&holder.GetTransform(), true);
             front.canvas->GetObject().SetActive(false);
             scene.world.Frame();
             holder.SetActive(false);
             front.canvas->GetObject().SetActive(true);
         },
         false},
        // The index looks again only below what changed: deep down, in two places at once, and
        // where a whole subtree went.
        {"moved two levels below a holder that was left alone", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             // Branch and Twig exist for a frame before the move and are not touched themselves;
             // the canvas simply turns up below Twig, two levels under a top object that did not
             // change.
             SceneObject& twig = scene.world.CreateObject("Twig", &scene.world.CreateObject("Branch"));
             scene.world.Frame();
             front.canvas->GetTransform().SetParent(&twig.GetTransform(), true);
         },
         true},
        {"its holder destroyed", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             // The canvas is not destroyed by name: it goes because its parent does, after a frame
             // has seen it there.
             SceneObject& holder = scene.world.CreateObject("Holder");
             front.canvas->GetTransform().SetParent(&holder.GetTransform(), true);
             scene.world.Frame();
             scene.world.Destroy(holder);
             scene.world.Frame();
         },
         false},
        {"moved under one holder while another is destroyed", true,
         [](UiTestScene& scene, FrontCanvas& front) {
             // No frame runs between the move and the destruction, so both wait for the same next
             // frame. Dealing with the removed subtree must not make the UI overlook the canvas's
             // new place under Kept.
             SceneObject& kept = scene.world.CreateObject("Kept");
             SceneObject& gone = scene.world.CreateObject("Gone");
             scene.world.CreateObject("Leaf", &gone);
             scene.world.Frame();
             front.canvas->GetTransform().SetParent(&kept.GetTransform(), true);
             scene.world.Destroy(gone);
         },
         true},
    };
    for (const ChangeCase& c : cases) {
        // Caches off serves as the yardstick: a row that fails only with caches on points to
        // something kept too long.
        for (const bool caches : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (caches ? ", caches on" : ", caches off"));
            UiTestScene scene(caches);
            std::vector<std::string> backLog;
            scene.Panel(scene.Root(), "BackPanel", {0, 0, 1080, 1920}).GetObject().AddComponent<PointerLog>(backLog);
            // Optional so that the front canvas can be built either before or after the first
            // frames.
            std::optional<FrontCanvas> front;
            if (c.frontBeforeFirstFrames) {
                front.emplace(scene);
            }
            scene.world.RunFrames(3);
            if (!front) {
                front.emplace(scene);
            }
            c.change(scene, *front);
            // The centre of the 1080 by 1920 area, which both panels cover, so only the state of
            // the canvases decides who is hit.
            scene.Click({540, 960});

            // Looks for the one click entry, for example "FrontPanel:click", so whatever else the
            // log holds does not matter.
            const auto clicked = [](const std::vector<std::string>& log, const std::string& panel) {
                return std::find(log.begin(), log.end(), panel + ":click") != log.end();
            };
            EXPECT_EQ(clicked(front->log, "FrontPanel"), c.frontHit);
            EXPECT_EQ(clicked(backLog, "BackPanel"), !c.frontHit);
        }
    }
}

TEST(CanvasIndexTest, ALayoutChangedBetweenFramesArrangesAsItNowStands) {
    UiTestScene scene;
    // These frames run before any layout exists in the row, so the one added next has to be
    // noticed rather than found at the start.
    scene.world.RunFrames(3);
    SceneObject& row = scene.Box(scene.Root(), "Row", {0, 0, 600, 100});
    auto* layout = row.AddComponent<HorizontalLayout>();
    layout->spacing = 20;
    scene.Box(row, "A", {0, 0, 100, 50});
    RectTransform* second = scene.Box(row, "B", {0, 0, 100, 50}).GetComponent<RectTransform>();
    const auto secondX = [&] { return second->CanvasRect().x; };

    // Both boxes are made at x 0, so the expected 120 can come only from the layout: the first
    // box's width of 100 plus the spacing of 20.
    scene.world.Frame();
    EXPECT_NEAR(secondX(), 120, 1e-3f) << "a layout made after the first frames";

    layout->SetEnabled(false);
    // 400 is far from the 120 the layout would give, so reading 400 after a frame shows that
    // nothing arranged the row again.
    second->SetAnchoredPosition({400, 0});
    scene.world.Frame();
    EXPECT_NEAR(secondX(), 400, 1e-3f) << "a disabled layout leaves its children alone";

    layout->SetEnabled(true);
    scene.world.Frame();
    EXPECT_NEAR(secondX(), 120, 1e-3f) << "enabled again";

    // From here on layout, second and secondX must not be used, because they lead into the
    // destroyed row.
    scene.world.Destroy(row);
    scene.world.RunFrames(2);
    SceneObject& other = scene.Box(scene.Root(), "OtherRow", {0, 0, 600, 100});
    // A spacing of 50 puts the second box at 100 + 50 = 150, which cannot be mistaken for the
    // first row's 120.
    other.AddComponent<HorizontalLayout>()->spacing = 50;
    scene.Box(other, "C", {0, 0, 100, 50});
    RectTransform* last = scene.Box(other, "D", {0, 0, 100, 50}).GetComponent<RectTransform>();
    scene.world.Frame();
    EXPECT_NEAR(last->CanvasRect().x, 150, 1e-3f) << "a layout made after another was destroyed";
}

}  // namespace
}  // namespace engine
