/*
 * Checks the arithmetic that turns anchors, pivots, offsets and scale into rectangles, from the
 * bare placement function up to whole canvases. The later tests build a scene and read the results
 * back in canvas pixels, which covers nesting, moves made through the transform, canvas scaling, a
 * camera canvas and a horizontal row. Expected values are worked out by hand, so a changed default
 * for the canvas or field size changes them too.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/HorizontalLayout.h"

namespace engine {
namespace {

using test::UiTestScene;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Compares the corner and the size, so a failure tells a moved rectangle from a resized one.
void ExpectRect(const Rect& actual, const Rect& expected) {
    ExpectNear(actual.Min(), expected.Min());
    ExpectNear(actual.Size(), expected.Size());
}

// The first five vectors are the inputs; pivotPosition and size are the expected results, in the
// parent's coordinates.
struct PlaceCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 pivotPosition, size;
};

TEST(RectLayoutTest, AnchorsPivotPositionAndSizeDeltaPlaceTheRectangle) {
    // The parent is a full canvas seen from its centre pivot.
    const Rect parent{-540, -960, 1080, 1920};
    // In the last case the anchors span x -270 to 270, which gives a width of 540. The pivot is on
    // the right edge, so its x is 270 + 5 = 275, and y is 0 + 5. As the anchors meet in y, the
    // height is just the 40 of sizeDelta.
    const PlaceCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0, 0}, {200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-530, -940}, {100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {0, 0}, {1040, 1900}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 80}, {0, 930}, {1080, 80}},
        {"half-width band, pivot right", {0.25f, 0.5f}, {0.75f, 0.5f}, {1, 0}, {5, 5}, {0, 40}, {275, 5}, {540, 40}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto placed = RectTransform::Place(parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        ExpectNear(placed.pivotPosition, c.pivotPosition);
        ExpectNear(placed.size, c.size);
    }
}

TEST(RectLayoutTest, NestedRectanglesLandWhereTheirAnchorsSayOnTheCanvasThroughScale) {
    UiTestScene scene;
    SceneObject& panelObject = scene.world.CreateObject("Panel", &scene.Root());
    auto* panel = panelObject.AddComponent<RectTransform>();
    panel->SetLayout({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100});
    SceneObject& insetObject = scene.world.CreateObject("Inset", &panelObject);
    auto* inset = insetObject.AddComponent<RectTransform>();
    // Stretched over the panel with 20 taken off each dimension, which leaves a margin of 10 on
    // every side.
    inset->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});

    // The pivot is the top-right corner at (1080 - 20, 1920 - 20) = (1060, 1900), and the
    // rectangle reaches 200 left and 100 down from it.
    ExpectRect(panel->CanvasRect(), {860, 1800, 200, 100});
    ExpectRect(inset->CanvasRect(), {870, 1810, 180, 80});

    // Scale grows the rectangle around its pivot, which stays in the top-right corner.
    panelObject.GetTransform().SetLocalScale({2, 2, 1});
    // The corner stays at (1060, 1900) while the size doubles, so the minimum becomes (660, 1700).
    // The inset's margin doubles with it, from 10 to 20.
    ExpectRect(panel->CanvasRect(), {660, 1700, 400, 200});
    ExpectRect(inset->CanvasRect(), {680, 1720, 360, 160});
}

TEST(RectLayoutTest, AMoveThroughTheTransformIsKeptAsAnchoredPosition) {
    UiTestScene scene;
    SceneObject& object = scene.Box(scene.Root(), "Label", {100, 100, 50, 50});
    auto* rect = object.GetComponent<RectTransform>();

    // World positions of an overlay canvas are field pixels: 10 of them are 20 canvas pixels.
    object.GetTransform().Translate({10, 5, 0});
    // The layout has to take the moved transform over into the anchored position; placing from the
    // old value would undo the move.
    scene.ui->Layout();

    ExpectNear(rect->AnchoredPosition(), {120, 110});
    ExpectRect(rect->CanvasRect(), {120, 110, 50, 50});
    // Re-laying out does not move it again.
    scene.ui->Layout();
    // Guards against adding the same offset on every pass, which would make the object drift a
    // little further each frame.
    ExpectNear(rect->AnchoredPosition(), {120, 110});
}

struct ScaleCase {
    Vector2 field;
    float match;
    float scale;
    Vector2 canvasSize;
};

// Match 0 scales by width alone and match 1 by height alone. Match 0.5 takes the geometric mean of
// the two ratios, not the average: for a 600 × 960 field that is sqrt(0.5556 × 0.5), about 0.527.
TEST(RectLayoutTest, TheCanvasMatchesWidthOrHeightAndFollowsTheFieldsAspect) {
    const ScaleCase cases[] = {
        {{540, 960}, 0.0f, 0.5f, {1080, 1920}},
        {{1080, 1920}, 1.0f, 1.0f, {1080, 1920}},
        {{600, 960}, 0.0f, 600.0f / 1080.0f, {1080, 1728}},
        {{600, 960}, 1.0f, 0.5f, {1200, 1920}},
        {{600, 960}, 0.5f, std::sqrt(600.0f / 1080.0f * 0.5f), {600 / std::sqrt(600.0f / 1080.0f * 0.5f), 960 / std::sqrt(600.0f / 1080.0f * 0.5f)}},
    };
    UiTestScene scene;
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field.x << "x" << c.field.y << " match " << c.match);
        // One scene serves all cases, so both the match and the field are set each time and
        // nothing is carried over from the case before.
        scene.canvas->matchWidthOrHeight = c.match;
        scene.canvas->SetFieldSize(c.field);
        EXPECT_NEAR(scene.canvas->ScaleFactor(), c.scale, 1e-5f);
        // The size is the field divided by the scale: 960 / (600 / 1080) = 1728 in the third case,
        // while the width keeps its 1080.
        ExpectNear(scene.canvas->Size(), c.canvasSize);
        ExpectNear(scene.canvas->ScreenToCanvasPoint(c.field), c.canvasSize);
    }
}

TEST(RectLayoutTest, ACameraCanvasPutsItsObjectsOnTheWorldPointsTheyAreSeenOver) {
    UiTestScene scene;
    SceneObject& eye = scene.world.CreateObject("Camera");
    // Off the origin in x and y, so a canvas that ignored the camera's position would put its
    // objects in the wrong place.
    eye.GetTransform().SetPosition({3, 4, -10});
    auto* camera = eye.AddComponent<Camera>();
    scene.canvas->worldCamera = camera;
    SceneObject& corner = scene.world.CreateObject("Corner", &scene.Root());
    corner.AddComponent<RectTransform>()->SetLayout({1, 1}, {1, 1}, {0.5f, 0.5f}, {}, {10, 10});
    scene.ui->Layout();

    // 960 field pixels show 10 units: 96 per unit; the top-right corner is 270 × 480 field pixels
    // from the centre.
    const Vector3 world = corner.GetTransform().Position();
    // The corner comes out at (3 + 2.8125, 4 + 5) = (5.8125, 9).
    EXPECT_NEAR(world.x, 3 + 270.0f / 96.0f, 1e-4f);
    EXPECT_NEAR(world.y, 4 + 480.0f / 96.0f, 1e-4f);
    ExpectNear(scene.canvas->WorldToCanvasPoint(*camera, world), {1080, 1920});
    // The way back, from the middle of the canvas, which has to lie straight ahead of the camera.
    const Vector3 back = scene.canvas->CanvasToWorldPoint(*camera, {540, 960}, 10);
    EXPECT_NEAR(back.x, 3, 1e-4f);
    EXPECT_NEAR(back.y, 4, 1e-4f);
}

struct RowCase {
    const char* name;
    TextAnchor alignment;
    bool controlWidth;
    float expectedX[3];
    float expectedWidth;
    float expectedY;
};

TEST(RectLayoutTest, AHorizontalLayoutRowsItsActiveChildren) {
    // Padding of 10 leaves 580 × 80 inside the row, and three children with two gaps take 340.
    // Centred, they start at 10 + (580 - 340) / 2 = 130; on the right, at 590 - 340 = 250. Shared
    // widths are (580 - 40) / 3 = 180 each.
    const RowCase cases[] = {
        {"upper left", TextAnchor::UpperLeft, false, {10, 130, 250}, 100, 40},
        {"middle centre", TextAnchor::MiddleCenter, false, {130, 250, 370}, 100, 25},
        {"lower right", TextAnchor::LowerRight, false, {250, 370, 490}, 100, 10},
        {"shared widths", TextAnchor::UpperLeft, true, {10, 210, 410}, 180, 40},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        SceneObject& row = scene.Box(scene.Root(), "Row", {0, 0, 600, 100});
        auto* layout = row.AddComponent<HorizontalLayout>();
        layout->paddingLeft = layout->paddingRight = layout->paddingTop = layout->paddingBottom = 10;
        layout->spacing = 20;
        layout->childAlignment = c.alignment;
        layout->childControlWidth = c.controlWidth;
        std::vector<RectTransform*> children;
        for (const char* name : {"A", "hidden", "B", "C"}) {
            SceneObject& child = scene.Box(row, name, {0, 0, 100, 50});
            // The inactive child sits between A and B on purpose. If it still took a slot, B would
            // start at 250 in the first case and not at 130.
            child.SetActive(std::string(name) != "hidden");
            if (child.IsActiveSelf()) {
                children.push_back(child.GetComponent<RectTransform>());
            }
        }
        scene.ui->Layout();
        for (int i = 0; i < 3; ++i) {
            const Rect area = children[static_cast<std::size_t>(i)]->CanvasRect();
            EXPECT_NEAR(area.x, c.expectedX[i], 1e-3f) << "child " << i;
            EXPECT_NEAR(area.width, c.expectedWidth, 1e-3f);
            // Measured from the bottom, so a child 50 high at the top lies at 100 - 10 - 50 = 40.
            EXPECT_NEAR(area.y, c.expectedY, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace engine
