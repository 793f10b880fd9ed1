/*
 * Checks that what a canvas keeps about its placement matches, bit for bit, what is worked out
 * without caches. Each change is made to two scenes built alike, one with caches and one without.
 * Both are read right after the change and once more after a layout, and the readings must agree
 * at both moments.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A canvas seen through a camera on a resizable field of another shape than its reference, with a
// box in its top-right corner; laid out once, so the canvas holds a placement and a world-to-canvas
// map from before.
struct PlacedCanvas {
    // The cache setting comes before the UI system and the objects, so everything in the scene is
    // built under it. The layout and the read at the end come last, when the camera and the box
    // are in place.
    explicit PlacedCanvas(bool caches) {
        world.SetCachesEnabled(caches);
        ui = &world.AddSystem<UiSystem>(world, &renderer);
        eye = &world.CreateObject("Camera");
        eye->GetTransform().SetPosition({3, 4, -10});
        canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
        canvas->worldCamera = eye->AddComponent<Camera>();
        box = world.CreateObject("Box", &canvas->GetObject()).AddComponent<RectTransform>();
        // Both anchors sit at the canvas's top-right corner. The centre of the 40 by 40 box lies
        // 20 inside each edge, so the box just touches the corner and moves whenever the canvas
        // changes size.
        box->SetLayout({1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {40, 40});
        ui->Layout();
        // The result is dropped on purpose: asking for it makes the box work out its rectangle
        // before the change comes.
        box->CanvasRect();
    }

    // Every value the canvas gives its objects, bit for bit.
    std::vector<std::uint32_t> Seen() const {
        const Transform& placed = canvas->GetTransform();
        const Affine2D map = canvas->WorldToCanvas();
        const std::array<Vector2, 4> corners = box->CanvasCorners();
        // The size must match the number of values. Raising it without adding a value would fill
        // the rest with zeros, which compare equal and test nothing.
        const std::array<float, 17> values = {placed.LocalPosition().x, placed.LocalPosition().y, placed.LocalPosition().z,
                                              placed.LocalScale().x, map.a, map.b, map.c, map.d, map.tx, map.ty,
                                              corners[0].x, corners[0].y, corners[2].x, corners[2].y,
                                              box->GetTransform().Position().x, box->GetTransform().Position().y,
                                              canvas->ScaleFactor()};
        std::vector<std::uint32_t> bits;
        for (const float value : values) {
            // Comparing bits is stricter than comparing floats: 0.0 and -0.0 count as different,
            // and there is no tolerance for rounding.
            bits.push_back(std::bit_cast<std::uint32_t>(value));
        }
        return bits;
    }

    // Declared before the world, so it is built first and destroyed last; the UI system in the
    // world is given its address.
    NullRenderer renderer{600, 960};
    World world;
    UiSystem* ui = nullptr;
    SceneObject* eye = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* box = nullptr;
};

struct CanvasChange {
    const char* name;
    std::function<void(PlacedCanvas&)> change;
};

TEST(CanvasPlacement, AKeptPlacementAndMapFollowEveryChangeOfTheCanvas) {
    const CanvasChange changes[] = {
        {"the screen's size", [](PlacedCanvas& s) { s.renderer.SetLogicalSize(720, 1000); }},
        {"the reference resolution", [](PlacedCanvas& s) { s.canvas->referenceResolution = {720, 1280}; }},
        {"the match", [](PlacedCanvas& s) { s.canvas->matchWidthOrHeight = 1.0f; }},
        {"the camera's move", [](PlacedCanvas& s) { s.eye->GetTransform().Translate({1.5f, -2, 0}); }},
        {"the plane's distance", [](PlacedCanvas& s) { s.canvas->planeDistance = 4.0f; }},
        {"no camera", [](PlacedCanvas& s) { s.canvas->worldCamera.Reset(); }},
        {"a move of the canvas itself",
         [](PlacedCanvas& s) { s.canvas->GetTransform().SetLocalPosition({1, 2, 3}); }},
    };
    for (const CanvasChange& c : changes) {
        SCOPED_TRACE(c.name);
        PlacedCanvas kept(true);
        PlacedCanvas fresh(false);
        // Taken from the uncached scene before its change, only to prove later that the change had
        // an effect.
        const std::vector<std::uint32_t> before = fresh.Seen();
        // Read before the next layout too: the map follows the canvas as it stands.
        std::vector<std::uint32_t> changed[2];
        // In both arrays, index 0 is the scene with caches and index 1 the one without.
        std::vector<std::uint32_t> laidOut[2];
        for (PlacedCanvas* scene : {&kept, &fresh}) {
            const int which = scene == &kept ? 0 : 1;
            c.change(*scene);
            changed[which] = scene->Seen();
            scene->ui->Layout();
            laidOut[which] = scene->Seen();
        }
        // Either reading may show the effect, since a change can appear at once or only after a
        // layout. Without this check, a row that changed nothing would pass by comparing two
        // untouched scenes.
        EXPECT_TRUE(changed[1] != before || laidOut[1] != before) << "the change moves nothing";
        EXPECT_EQ(changed[0], changed[1]);
        EXPECT_EQ(laidOut[0], laidOut[1]);
    }
}

}  // namespace
}  // namespace engine
