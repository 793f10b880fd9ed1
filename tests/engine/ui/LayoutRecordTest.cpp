/*
 * Checks that a world which keeps layouts on record places rectangles where a world without caches
 * does. Each change is applied to two identical scenes, one with caches on and one with them off,
 * both laid out once beforehand. After two more layout passes the placements of the two are
 * compared, so the uncached scene supplies the expected answer and no coordinates are written by
 * hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Where every rectangle on the canvas sits after a layout.
struct Placed {
    std::string name;
    // Relative to the parent, so a change of parent shows here even when the world place is kept.
    Vector3 local;
    Vector2 anchoredPosition;
    // Lets whole vectors be compared, so a difference in order or in the number of rectangles
    // fails as well as a moved one.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Placed
// for failures to print readable places.
void PrintTo(const Placed& placed, std::ostream* out) {
    *out << placed.name << " at (" << placed.local.x << ", " << placed.local.y << "), anchored ("
         << placed.anchoredPosition.x << ", " << placed.anchoredPosition.y << ")";
}

// A canvas on a resizable field: a panel stretched over its middle holding a box in its top-right
// corner with a label in the box's, and a side panel to move the box into, each placed from its
// centre, so that each one's position follows its parent's size; laid out once, so the canvas has
// a layout on record.
struct LaidOutCanvas {
    explicit LaidOutCanvas(bool caches) {
        world.SetCachesEnabled(caches);
        ui = &world.AddSystem<UiSystem>(world, &renderer);
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        panel = Rectangle(*canvas, "Panel", {0.25f, 0.25f}, {0.75f, 0.75f}, {-40, -30});
        // On a 1080 × 1920 canvas the panel is 500 × 930, so the box's centre lies at local (245,
        // 460): half the panel less 5 each way. A new panel size therefore moves the box.
        box = Rectangle(*panel, "Box", {1, 1}, {1, 1}, {100, 50});
        Rectangle(*box, "Label", {1, 1}, {1, 1}, {20, 10});
        side = Rectangle(*canvas, "Side", {0, 0}, {0, 0}, {300, 200});
        ui->Layout();
    }

    SceneObject* Rectangle(SceneObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 sizeDelta) {
        SceneObject& object = world.CreateObject(name, &parent);
        object.AddComponent<RectTransform>()->SetLayout(anchorMin, anchorMax, {0.5f, 0.5f}, {-5, -5}, sizeDelta);
        return &object;
    }

    std::vector<Placed> Placements() {
        std::vector<Placed> placed;
        canvas->ForEachInTree([&](SceneObject& object) {
            if (const auto* rect = object.GetComponent<RectTransform>()) {
                placed.push_back({object.Name(), object.GetTransform().LocalPosition(), rect->AnchoredPosition()});
            }
        });
        return placed;
    }

    // Declared before the world and so destroyed after it, because the UI system in the world is
    // given a pointer to it.
    NullRenderer renderer{540, 960};
    World world;
    UiSystem* ui = nullptr;
    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* box = nullptr;
    SceneObject* side = nullptr;
};

struct LayoutChange {
    const char* name;
    std::function<void(LaidOutCanvas&)> change;
};

TEST(LayoutRecord, ALayoutKeptFromBeforeSeesEveryWayARectangleCanMove) {
    // A change need not move the rectangle it touches. Growing the box from 100 × 50 to 160 × 90
    // leaves its centre in place, but its label goes from local (45, 20) to (75, 40).
    const LayoutChange changes[] = {
        {"its own size", [](LaidOutCanvas& s) { s.box->GetComponent<RectTransform>()->SetSizeDelta({160, 90}); }},
        {"its parent's size", [](LaidOutCanvas& s) { s.panel->GetComponent<RectTransform>()->SetSizeDelta({0, 0}); }},
        {"the screen's size", [](LaidOutCanvas& s) { s.renderer.SetLogicalSize(720, 960); }},
        {"a move through its transform", [](LaidOutCanvas& s) { s.box->GetTransform().Translate({7, 3, 0}); }},
        {"a new parent, local place kept",
         [](LaidOutCanvas& s) { s.box->GetTransform().SetParent(&s.side->GetTransform(), false); }},
        {"a new parent, world place kept",
         [](LaidOutCanvas& s) { s.box->GetTransform().SetParent(&s.side->GetTransform(), true); }},
        {"a move while its canvas was off",
         [](LaidOutCanvas& s) {
             s.canvas->SetActive(false);
             // This pass runs with the canvas inactive, so the move that follows falls between it
             // and the next active layout.
             s.ui->Layout();
             s.box->GetTransform().Translate({7, 3, 0});
             s.canvas->SetActive(true);
         }},
        {"a rectangle added to an inactive object",
         [](LaidOutCanvas& s) {
             SceneObject& hidden = s.world.CreateObject("Hidden", s.box);
             // Switched off before the rectangle is added, so the rectangle never belongs to an
             // active object; the box and the others stay where they were.
             hidden.SetActive(false);
             hidden.AddComponent<RectTransform>()->SetLayout({1, 1}, {1, 1}, {1, 1}, {-5, -5}, {10, 10});
             hidden.GetTransform().SetLocalPosition({0, 0, 0});
         }},
    };
    for (const LayoutChange& c : changes) {
        SCOPED_TRACE(c.name);
        LaidOutCanvas kept(true);
        LaidOutCanvas fresh(false);
        const std::vector<Placed> before = fresh.Placements();
        for (LaidOutCanvas* scene : {&kept, &fresh}) {
            c.change(*scene);
            // Twice, as a frame does: at its start and before drawing.
            scene->ui->Layout();
            scene->ui->Layout();
        }
        // Without this the comparison below could pass for nothing: a change with no effect leaves
        // both scenes equal even if a stale record is used.
        EXPECT_NE(fresh.Placements(), before) << "the change moves nothing";
        EXPECT_EQ(kept.Placements(), fresh.Placements());
    }
}

}  // namespace
}  // namespace engine
