/*
 * Runs small worlds through a render system whose renderer writes down the calls it gets, then
 * compares those calls with the order, place, colour and blend the scene should give. Sprites
 * carry their id in the red channel, so a list of small numbers tells the draw order. Recorded
 * calls pile up from draw to draw, so a test that draws again either clears them first or expects
 * both passes in one list. The later tests build the same scene twice, with the world's caches on
 * and off, make the same change in both and require the same drawing from each.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// The renderer and world are declared before the system because AddSystem takes both, and members
// are initialised in the order they are declared. The constructor body runs after all of them, so
// the camera pointer it stores is not overwritten by the nullptr initialiser.
class RenderSystemTest : public ::testing::Test {
protected:
    // The camera looks at the world origin, which therefore lands at the centre of the 540 by 960
    // field, pixel (270, 480). The expected positions in the tests are counted from there at 96
    // pixels per unit. The pointer is kept so that a test can switch the camera off.
    RenderSystemTest() {
        SceneObject& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = eye.AddComponent<Camera>();
    }

    // Objects are created in the order of the calls, and that order breaks ties between sprites of
    // equal layer and sorting order. The tests rely on it, so moving one AddSprite call past
    // another can change an expected list.
    SpriteRenderer& AddSprite(const char* name, Color color, int order = 0, SceneObject* parent = nullptr,
                              const char* layer = "Default") {
        SpriteRenderer* sprite = world.CreateObject(name, parent).AddComponent<SpriteRenderer>();
        sprite->sprite = square;
        sprite->color = color;
        sprite->sortingOrder = order;
        sprite->sortingLayerName = layer;
        return *sprite;
    }

    /// The colours of the quads drawn, in order, as their red channel × 10 (a sprite's id).
    std::vector<int> QuadIds() const {
        std::vector<int> ids;
        for (const auto& call : renderer.calls) {
            // Silhouettes, geometry and the mask layer calls are skipped. A sprite mask's own
            // shape does count, since it is drawn as a white quad and so shows up as id 10.
            if (call.kind == "quad") {
                // Adding 0.5 before the cast rounds to the nearest whole number. A tenth such as
                // 0.3 is not exact in a float, and plain truncation could turn an id of 3 into 2.
                ids.push_back(static_cast<int>(call.color.r * 10 + 0.5f));
            }
        }
        return ids;
    }

    // Id(3) gives a red of 0.3, which QuadIds reads back as 3. Ids should stay from 1 to 9,
    // because 10 is what a white quad reads as.
    Color Id(int id) const { return {id / 10.0f, 0, 0, 1}; }

    World world;
    test::RecordingRenderer renderer{540, 960};
    RenderSystem& system = world.AddSystem<RenderSystem>(world, renderer);
    Camera* camera = nullptr;
    std::shared_ptr<const Sprite> square = Sprite::FromSvgText(test::RectSvg(100, 100));
};

// The layer wins over the order: id 3 comes first at order 99 because it is in Back, and id 1
// comes last at order -50 because it is in Front. Within Default, ids 4 and 5 tie at 0 and keep
// their creation order, the group stands at its own order 3, and id 2 follows at 5. The orders
// -100 and 100 inside the group only sort 7 before 6.
TEST_F(RenderSystemTest, SortsByLayerThenOrderThenGroupThenHierarchy) {
    system.SetSortingLayers({"Back", "Default", "Front"});
    AddSprite("front", Id(1), -50, nullptr, "Front");
    AddSprite("default 5", Id(2), 5);
    AddSprite("back", Id(3), 99, nullptr, "Back");
    AddSprite("default 0 first", Id(4), 0);
    AddSprite("default 0 second", Id(5), 0);
    SceneObject& groupObject = world.CreateObject("group");
    SortingGroup* group = groupObject.AddComponent<SortingGroup>();
    group->sortingOrder = 3;
    AddSprite("grouped high", Id(6), 100, &groupObject);
    AddSprite("grouped low", Id(7), -100, &groupObject);

    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{3, 4, 5, 7, 6, 2, 1}));

    renderer.calls.clear();
    // With the group off, its sprites compete with the others by their own orders: 7 at -100 now
    // leads Default, and 6 at 100 falls behind id 2 at 5.
    group->SetEnabled(false);
    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{3, 7, 4, 5, 2, 6, 1}));
}

// Each hidden sprite is hidden for a different reason: its component is off, its object is off,
// its parent is off, or it has no sprite to draw. The frame must still begin and be presented
// exactly once.
TEST_F(RenderSystemTest, DrawsOnlyEnabledRenderersOnActiveObjects) {
    AddSprite("shown", Id(1));
    AddSprite("disabled", Id(2)).SetEnabled(false);
    AddSprite("inactive", Id(3)).GetObject().SetActive(false);
    SceneObject& hiddenParent = world.CreateObject("hidden parent");
    AddSprite("under inactive", Id(4), 0, &hiddenParent);
    hiddenParent.SetActive(false);
    AddSprite("no sprite", Id(5)).sprite = nullptr;

    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{1}));
    EXPECT_EQ(renderer.Counts().frames, 1);
    EXPECT_EQ(renderer.Counts().presents, 1);
}

// The misspelt layer puts id 2 in Default, where its order 1 places it after id 3 and still before
// Front. The calls are not cleared between the two frames, so the expected list holds the same
// pass twice, while the warning count must stay at one.
TEST_F(RenderSystemTest, UnknownSortingLayerSortsAsDefaultWithOneWarning) {
    LogCapture log;
    system.SetSortingLayers({"Default", "Front"});
    AddSprite("front", Id(1), 0, nullptr, "Front");
    AddSprite("typo", Id(2), 1, nullptr, "Frnot");
    AddSprite("default", Id(3), 0);
    world.Frame();
    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{3, 2, 1, 3, 2, 1}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Frnot\""));
}

// Switching the camera component off is enough to leave the world without a main camera, even
// though the tagged object is still active. The overlay must run once all the same, and must be
// handed the very renderer the system was built with.
TEST_F(RenderSystemTest, NoMainCameraDrawsABlackFieldAndTheOverlays) {
    camera->SetEnabled(false);
    AddSprite("unseen", Id(1));
    int overlays = 0;
    system.AddOverlay([&](IRenderer& target) {
        EXPECT_EQ(&target, &renderer);
        ++overlays;
    });
    world.Frame();
    EXPECT_TRUE(QuadIds().empty());
    EXPECT_EQ(overlays, 1);
}

// World y points up and screen y points down, so (1, 1) becomes (270 + 96, 480 - 96) = (366, 384),
// and an anticlockwise turn of 90 becomes a quad rotation of -90. A scale of -1 in x comes out as
// a half turn plus a vertical flip, which together make the same picture as a sideways mirror. The
// sprite's own flipX passes straight through as flipX with no turn.
TEST_F(RenderSystemTest, SpritePlacementFollowsTransformFlipAndPivot) {
    struct Case {
        const char* name;
        Vector3 position;
        float rotation;
        Vector3 scale;
        bool flipX;
        Vector2 expectedPosition;
        Vector2 expectedSize;
        float expectedRotation;
        bool expectedFlipX;
        bool expectedFlipY;
    };
    // 96 pixels per unit; the field centre is (270, 480).
    const Case cases[] = {
        {"plain", {1, 1, 0}, 0, {1, 1, 1}, false, {366, 384}, {96, 96}, 0, false, false},
        {"turned anticlockwise", {0, 0, 0}, 90, {2, 1, 1}, false, {270, 480}, {192, 96}, -90, false, false},
        {"mirrored by scale", {0, 0, 0}, 0, {-1, 1, 1}, false, {270, 480}, {96, 96}, 180, false, true},
        {"flipped", {0, 0, 0}, 0, {1, 1, 1}, true, {270, 480}, {96, 96}, 0, true, false},
    };
    SpriteRenderer& sprite = AddSprite("sprite", Id(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.calls.clear();
        sprite.GetTransform().SetPosition(c.position);
        sprite.GetTransform().SetRotation(c.rotation);
        sprite.GetTransform().SetLocalScale(c.scale);
        sprite.flipX = c.flipX;
        world.Frame();
        // This has to be an ASSERT: if nothing was drawn, the test must stop here and not index an
        // empty list on the next line.
        ASSERT_EQ(renderer.calls.size(), 1u);
        const QuadDraw& quad = renderer.calls[0].quad;
        EXPECT_NEAR(quad.position.x, c.expectedPosition.x, 1e-3f);
        EXPECT_NEAR(quad.position.y, c.expectedPosition.y, 1e-3f);
        EXPECT_NEAR(quad.size.x, c.expectedSize.x, 1e-3f);
        EXPECT_NEAR(quad.size.y, c.expectedSize.y, 1e-3f);
        EXPECT_NEAR(quad.rotation, c.expectedRotation, 1e-3f);
        EXPECT_EQ(quad.flipX, c.expectedFlipX);
        EXPECT_EQ(quad.flipY, c.expectedFlipY);
    }
}

// The pivot is the middle of the bottom edge, so the sprite stands on its origin and should cover
// rows 384 to 480. Mirroring is expressed as a half turn and a vertical flip, and unless the pivot
// is flipped along with the picture the sprite would hang below row 480. The tolerance of one
// pixel allows for bounds held in whole pixels.
TEST_F(RenderSystemTest, OffCentrePivotStaysPutWhenMirrored) {
    SpriteRenderer& sprite = AddSprite("sprite", Id(1));
    sprite.sprite = Sprite::FromSvgText(test::RectSvg(100, 100), 100.0f, {0.5f, 0.0f});
    sprite.GetTransform().SetLocalScale({-1, 1, 1});
    world.Frame();
    const QuadDraw& quad = renderer.calls[0].quad;
    // Turned 180° about a pivot at the top of the quad: the sprite still rises above its origin.
    const RectInt bounds = CameraView::Bounds(quad);
    EXPECT_NEAR(bounds.y + bounds.height, 480, 1);
    EXPECT_NEAR(bounds.y, 480 - 96, 1);
}

// A hit flash is the sprite itself followed by a white silhouette over it, whose alpha is the
// flash amount times the sprite's alpha: 0.8 × 0.5 = 0.4. The skin tint replaces the sprite, so
// there is a silhouette and no quad. It takes its colour from the material, its alpha of 0.5 from
// the sprite and its blend from the material.
TEST_F(RenderSystemTest, MaterialPresetsDrawAsTintsAndBlends) {
    SpriteRenderer& sprite = AddSprite("enemy", {2, 1, 1, 0.5f});
    auto flash = std::make_shared<Material>("HitFlash", MaterialPreset::HitFlash);
    flash->SetFloat("_FlashAmount", 0.8f);
    sprite.material = flash;
    world.Frame();
    ASSERT_EQ(renderer.Kinds(), (std::vector<std::string>{"quad", "silhouette"}));
    EXPECT_EQ(renderer.calls[0].color, (Color{2, 1, 1, 0.5f})) << "tints above 1 reach the backend unclamped";
    EXPECT_TRUE(test::ColorNear(renderer.calls[1].color, {1, 1, 1, 0.4f}));

    renderer.calls.clear();
    auto ghost = std::make_shared<Material>("GhostSkin", MaterialPreset::SkinTint, BlendMode::Additive);
    ghost->SetColor("_Color", {0.2f, 0.4f, 1, 1});
    sprite.material = ghost;
    sprite.color = Color::White().WithAlpha(0.5f);
    world.Frame();
    ASSERT_EQ(renderer.Kinds(), (std::vector<std::string>{"silhouette"}));
    EXPECT_TRUE(test::ColorNear(renderer.calls[0].color, {0.2f, 0.4f, 1, 0.5f}));
    EXPECT_EQ(renderer.calls[0].blend, BlendMode::Additive);
}

// Both sprites point to the same material, so the green on the first must come from its property
// block alone and the second must stay grey. The last lines check the other way to differ: a clone
// can be recoloured without touching the material it came from.
TEST_F(RenderSystemTest, PropertyBlockOverridesTheSharedMaterialForOneRenderer) {
    auto shared = std::make_shared<Material>("Tinted", MaterialPreset::Sprite);
    shared->SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    SpriteRenderer& first = AddSprite("first", Color::White());
    SpriteRenderer& second = AddSprite("second", Color::White());
    first.material = second.material = shared;
    MaterialPropertyBlock block;
    first.GetPropertyBlock(block);
    block.SetColor("_Color", Color::Green());
    first.SetPropertyBlock(block);

    world.Frame();
    EXPECT_EQ(renderer.calls[0].color, Color::Green());
    EXPECT_EQ(renderer.calls[1].color, (Color{0.5f, 0.5f, 0.5f, 1}));

    auto own = shared->Clone();
    own->SetColor("_Color", Color::Blue());
    EXPECT_EQ(shared->GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 1}));
}

// The cut keeps the side its direction points to, measured before the object's rotation. Local +x
// points up the screen after the quarter turn, so the kept points must have y of at most 480,
// while x may range over the full width of 48 pixels either side of 270. If the cut were made in
// world space, the kept half would lie to the right instead.
TEST_F(RenderSystemTest, CutMaterialClipsInLocalSpaceAndGlows) {
    SpriteRenderer& piece = AddSprite("piece", Color::White());
    piece.material = std::make_shared<Material>("MultiCut", MaterialPreset::SpriteCut);
    MaterialPropertyBlock block;
    block.SetInt("_CutCount", 1);
    block.SetVector("_CutPoint0", {0, 0, 0, 0});
    block.SetVector("_CutDir0", {1, 0, 0, 0});
    block.SetFloat("_GlowFade", 0.0f);
    piece.SetPropertyBlock(block);
    piece.GetTransform().SetRotation(90);

    world.Frame();
    ASSERT_EQ(renderer.Kinds(), (std::vector<std::string>{"geometry"}));
    // The kept local +x half, turned a quarter anticlockwise, lies above the centre on screen.
    for (const Vector2& point : renderer.calls[0].points) {
        EXPECT_LE(point.y, 480.0f + 1e-3f);
        EXPECT_NEAR(point.x, 270.0f, 48.0f + 1e-3f);
    }

    // A fade of 0 drew no glow, so the first frame had a single geometry call. A fade of 0.5 adds
    // a second, additive one in white with alpha 0.5. The second cut keeps local +y, which leaves
    // one corner piece with four vertices.
    block.SetFloat("_GlowFade", 0.5f);
    block.SetVector("_CutDir1", {0, 1, 0, 0});
    block.SetInt("_CutCount", 2);
    piece.SetPropertyBlock(block);
    renderer.calls.clear();
    world.Frame();
    ASSERT_EQ(renderer.Kinds(), (std::vector<std::string>{"geometry", "geometry"}));
    EXPECT_EQ(renderer.calls[0].points.size(), 4u) << "a quarter of the square";
    EXPECT_EQ(renderer.calls[1].blend, BlendMode::Additive);
    EXPECT_TRUE(test::ColorNear(renderer.calls[1].color, {1, 1, 1, 0.5f}));
}

// The range leaves out its back order and takes in its front order: with 0 to 9, the sprites at 1
// and 9 are covered and those at 0 and 10 are not. The plain sprite at order 5 falls between the
// two covered ones, so the mask has to be drawn once for each side of it.
TEST_F(RenderSystemTest, MasksShowOnlyTheRenderersInTheirRange) {
    SceneObject& holder = world.CreateObject("holder");
    SpriteMask* mask = holder.AddComponent<SpriteMask>();
    mask->sprite = square;
    mask->isCustomRangeActive = true;
    mask->backSortingOrder = 0;
    mask->frontSortingOrder = 9;
    AddSprite("plain", Id(1), 5);
    AddSprite("inside range", Id(2), 1).maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    AddSprite("inside range too", Id(3), 9).maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    AddSprite("at the back order", Id(4), 0).maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    AddSprite("beyond the front", Id(5), 10).maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    world.Frame();
    // The mask itself draws white (id 10); orders 0 and 10 lie outside its range and are hidden.
    EXPECT_EQ(renderer.Kinds(), (std::vector<std::string>{"mask", "quad", "masked", "quad", "compose", "quad", "mask",
                                                          "quad", "masked", "quad", "compose"}));
    EXPECT_EQ(QuadIds(), (std::vector<int>{10, 2, 1, 10, 3}));
    // The composed area is the mask's square of 96 pixels about the field centre: 270 - 48 = 222
    // and 480 - 48 = 432.
    EXPECT_EQ(renderer.calls[4].area, (RectInt{222, 432, 96, 96}));

    renderer.calls.clear();
    // Ids 4 and 2 now share the first mask pass and ids 3 and 5 the second, still parted by plain
    // id 1, so the white mask quad appears twice.
    mask->isCustomRangeActive = false;
    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{10, 4, 2, 1, 10, 3, 5})) << "without a custom range every masked sprite is inside";
}

TEST_F(RenderSystemTest, WhatIsSwitchedOffNeitherDrawsNorMasksNorPartsAMaskedRun) {
    SceneObject& holder = world.CreateObject("holder");
    SpriteMask* mask = holder.AddComponent<SpriteMask>();
    mask->sprite = square;
    AddSprite("masked", Id(1), 1).maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SpriteRenderer& between = AddSprite("plain between", Id(2), 2);
    AddSprite("masked too", Id(3), 3).maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{10, 1, 2, 10, 3}));

    renderer.calls.clear();
    between.GetObject().SetActive(false);
    world.Frame();
    EXPECT_EQ(renderer.Kinds(), (std::vector<std::string>{"mask", "quad", "masked", "quad", "quad", "compose"}))
        << "one pair of mask layers, as if the plain sprite were not there";
    EXPECT_EQ(QuadIds(), (std::vector<int>{10, 1, 3}));

    renderer.calls.clear();
    // A sprite that is visible only inside a mask is hidden when no active mask covers it, so even
    // the mask layers are not begun.
    holder.SetActive(false);
    world.Frame();
    EXPECT_TRUE(renderer.calls.empty()) << "no mask covers them";

    renderer.calls.clear();
    holder.SetActive(true);
    between.GetObject().SetActive(true);
    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{10, 1, 2, 10, 3}));
}

// Every order here is 0, so only the place in the hierarchy decides. Id 1 was created after the
// inner group, yet it is drawn before id 2, because the outer group's sprites stay together and
// take their place from id 3, the first one met.
TEST_F(RenderSystemTest, AGroupInsideAnotherSortsByItsFirstSpriteDrawn) {
    SceneObject& outer = world.CreateObject("outer");
    outer.AddComponent<SortingGroup>();
    SpriteRenderer* own = outer.AddComponent<SpriteRenderer>();
    own->sprite = square;
    own->color = Id(3);
    SceneObject& inner = world.CreateObject("inner", &outer);
    inner.AddComponent<SortingGroup>();
    AddSprite("in the inner group", Id(2), 0, &inner);
    AddSprite("in the outer group", Id(1), 0, &outer);
    world.Frame();
    EXPECT_EQ(QuadIds(), (std::vector<int>{3, 1, 2})) << "the outer group's first sprite comes before the inner's";

    // The loop ends with the sprite switched on again, so it also checks that the first order
    // comes back after the change is undone.
    for (const bool on : {false, true}) {
        renderer.calls.clear();
        outer.GetComponent<SpriteRenderer>()->SetEnabled(on);
        world.Frame();
        EXPECT_EQ(QuadIds(), on ? (std::vector<int>{3, 1, 2}) : (std::vector<int>{2, 1}))
            << "without it the inner group's sprite is met first";
    }
}

// The first two vertices lie on either side of the line's start, so their distance is the width,
// 0.5 × 96 = 48, and their sum is twice the row of the line. The object stands one unit up, but
// world-space points ignore that and stay on row 480. In local space the line moves with it to row
// 384. A line with a single point draws nothing.
TEST_F(RenderSystemTest, LineRendererDrawsWorldOrLocalPoints) {
    LineRenderer* line = world.CreateObject("line").AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = Color::Red();
    line->endColor = Color::Blue().WithAlpha(0);
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 0, 0});
    line->GetTransform().SetPosition({0, 1, 0});

    world.Frame();
    ASSERT_EQ(renderer.Kinds(), (std::vector<std::string>{"geometry"}));
    // Half a unit wide at 96 pixels per unit, on the field's middle row.
    EXPECT_NEAR(std::abs(renderer.calls[0].points[0].y - renderer.calls[0].points[1].y), 48, 1e-3f);
    EXPECT_NEAR(renderer.calls[0].points[0].y + renderer.calls[0].points[1].y, 2 * 480, 1e-3f);
    EXPECT_NEAR(renderer.calls[0].points[2].x, 270 + 96, 1e-3f);
    EXPECT_EQ(renderer.calls[0].color, Color::Red());

    line->useWorldSpace = false;
    renderer.calls.clear();
    world.Frame();
    EXPECT_NEAR(renderer.calls[0].points[0].y + renderer.calls[0].points[1].y, 2 * (480 - 96), 1e-3f);

    line->SetPositionCount(1);
    renderer.calls.clear();
    world.Frame();
    EXPECT_TRUE(renderer.calls.empty());
}

// With two positions the valid indices are 0 and 1, so this tries one past the end and one before
// the start. The bad write is dropped, the bad read gives a zero vector, the count stays at 2, and
// each logs one error.
TEST(LineRenderer, OutOfRangeIndexIsAnErrorThatChangesNothing) {
    World world;
    LogCapture log;
    LineRenderer* line = world.CreateObject("line").AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(2, {5, 5, 0});
    EXPECT_EQ(line->GetPosition(-1), Vector3{});
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetPosition index 2 is out of range (position count 2)"));
}

// The blade moves a whole unit each frame, well beyond the minimum distance, so every frame adds a
// point: four after four frames. After twelve, age has removed the oldest. The lifetime is close
// to a whole number of frames, so rounding decides whether a seventh point survives.
TEST_F(RenderSystemTest, TrailFollowsItsObjectAndForgetsOldPoints) {
    SceneObject& blade = world.CreateObject("blade");
    TrailRenderer* trail = blade.AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    for (int frame = 0; frame < 4; ++frame) {
        blade.GetTransform().SetPosition({frame * 1.0f, 0, 0});
        world.Frame();
    }
    EXPECT_EQ(trail->PositionCount(), 4);
    for (int frame = 4; frame < 12; ++frame) {
        blade.GetTransform().SetPosition({frame * 1.0f, 0, 0});
        world.Frame();
    }
    // Points live 0.1 s: six or seven frames at 60 per second.
    EXPECT_LE(trail->PositionCount(), 7);
    EXPECT_GE(trail->PositionCount(), 6);

    // Emitting is switched off before the jump to x = 20, so the next frame adds no point there
    // and the cleared trail stays empty. Once emitting resumes, the first frame lays a point and
    // the second moves only 0.05 units, too little for another.
    trail->emitting = false;
    trail->Clear();
    blade.GetTransform().SetPosition({20, 0, 0});
    renderer.calls.clear();
    world.Frame();
    EXPECT_EQ(trail->PositionCount(), 0);
    EXPECT_TRUE(renderer.calls.empty());

    trail->emitting = true;
    world.Frame();
    blade.GetTransform().SetPosition({20, 0.05f, 0});
    world.Frame();
    EXPECT_EQ(trail->PositionCount(), 1) << "closer than minVertexDistance to the last point";
    EXPECT_EQ(renderer.Kinds().back(), "geometry") << "the head joins the last point";
}

// Four sprites, the last two in a sorting group, drawn by a world whose caches are on or off:
// with them off the list is collected and sorted afresh for every draw.
struct SortedScene {
    // The starting order is 1, 2, 3, 4: id 1 has order 0, id 2 has order 1, and the group holding
    // 3 and 4 has order 2. The group object is created before the sprites, so once the group stops
    // sorting, 3 and 4 come ahead of 1 at the same order 0. In the vector, sprites[0] is id 1.
    explicit SortedScene(bool caches) {
        world.SetCachesEnabled(caches);
        system.SetSortingLayers({"Back", "Default", "Front"});
        SceneObject& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
        SceneObject& holder = world.CreateObject("group");
        group = holder.AddComponent<SortingGroup>();
        group->sortingOrder = 2;
        for (int id = 1; id <= 4; ++id) {
            SpriteRenderer* sprite = world.CreateObject("sprite", id > 2 ? &holder : nullptr).AddComponent<SpriteRenderer>();
            sprite->sprite = square;
            sprite->color = {id / 10.0f, 0, 0, 1};
            sprite->sortingOrder = id == 2 ? 1 : 0;
            sprites.push_back(sprite);
        }
    }

    // No filter by kind is needed, since the scene has neither masks nor lines and each sprite
    // makes one quad.
    std::vector<int> Drawn() const {
        std::vector<int> ids;
        for (const auto& call : renderer.calls) {
            ids.push_back(static_cast<int>(call.color.r * 10 + 0.5f));
        }
        return ids;
    }

    std::shared_ptr<const Sprite> square = Sprite::FromSvgText(test::RectSvg(10, 10));
    World world;
    test::RecordingRenderer renderer{540, 960};
    RenderSystem& system = world.AddSystem<RenderSystem>(world, renderer);
    SortingGroup* group = nullptr;
    std::vector<SpriteRenderer*> sprites;
};

TEST(RenderSystemKeptList, FollowsEveryChangeOfWhatOrWhereToDraw) {
    struct Case {
        const char* name;
        std::vector<int> drawn;
        std::function<void(SortedScene&)> change;
    };
    // Pools switch objects off and on and move them about while they are off; the kept list must
    // draw just what is on, where it now is.
    const auto pooled = [](SortedScene& s, SpriteRenderer* sprite, const std::function<void()>& whilePooled) {
        // The draw in the middle matters: it makes the kept list settle without the object, so the
        // change made while it is off has to be noticed when it comes back. Switching off and on
        // with no draw between would not test that.
        sprite->GetObject().SetActive(false);
        s.system.Draw();
        whilePooled();
        sprite->GetObject().SetActive(true);
    };
    // Each case gives the order expected after its change, worked out from the starting scene. A
    // sprite added at the root has order 0 and comes last among the roots, so id 5 goes after id 1
    // but before id 2, which has order 1.
    const std::vector<Case> cases = {
        {"a sprite's order", {2, 3, 4, 1}, [](SortedScene& s) { s.sprites[0]->sortingOrder = 10; }},
        {"a sprite's layer", {2, 1, 3, 4}, [](SortedScene& s) { s.sprites[1]->sortingLayerName = "Back"; }},
        {"the group's order", {3, 4, 1, 2}, [](SortedScene& s) { s.group->sortingOrder = -5; }},
        {"the group's layer", {3, 4, 1, 2}, [](SortedScene& s) { s.group->sortingLayerName = "Back"; }},
        {"the group switched off", {3, 4, 1, 2}, [](SortedScene& s) { s.group->SetEnabled(false); }},
        {"a grouped sprite moved behind its sibling", {1, 2, 4, 3}, [](SortedScene& s) { s.sprites[2]->GetTransform().SetAsLastSibling(); }},
        {"a sprite's object switched off", {2, 3, 4}, [](SortedScene& s) { s.sprites[0]->GetObject().SetActive(false); }},
        {"a sprite switched off", {1, 2, 3}, [](SortedScene& s) { s.sprites[3]->SetEnabled(false); }},
        {"a sprite added", {1, 5, 2, 3, 4}, [](SortedScene& s) {
             SpriteRenderer* added = s.world.CreateObject("added").AddComponent<SpriteRenderer>();
             added->sprite = s.square;
             added->color = {0.5f, 0, 0, 1};
         }},
        {"a sprite's object switched off and on again", {1, 2, 3, 4}, [&](SortedScene& s) { pooled(s, s.sprites[0], [] {}); } },
        {"a sprite switched off and on again", {1, 2, 3, 4}, [](SortedScene& s) {
             s.sprites[3]->SetEnabled(false);
             s.system.Draw();
             s.sprites[3]->SetEnabled(true);
         } },
        {"a sprite's object switched on under the group", {2, 3, 4, 1}, [&](SortedScene& s) {
             // Id 1 becomes the group's last child, so at equal order it follows 3 and 4, and the
             // group's order 2 puts all three behind id 2.
             pooled(s, s.sprites[0], [&] { s.sprites[0]->GetTransform().SetParent(&s.group->GetTransform(), true); });
         }},
        {"a grouped sprite's object switched on at the root", {1, 4, 2, 3}, [&](SortedScene& s) {
             pooled(s, s.sprites[3], [&] { s.sprites[3]->GetTransform().SetParent(nullptr, true); });
         }},
        {"a sprite added to an object switched off, then switched on", {1, 5, 2, 3, 4}, [](SortedScene& s) {
             SceneObject& idle = s.world.CreateObject("idle");
             idle.SetActive(false);
             s.system.Draw();
             SpriteRenderer* added = idle.AddComponent<SpriteRenderer>();
             added->sprite = s.square;
             added->color = {0.5f, 0, 0, 1};
             s.system.Draw();
             idle.SetActive(true);
         }},
        {"the group's object switched off while a grouped sprite is pooled", {1, 2}, [&](SortedScene& s) {
             // Id 3's own object is switched on again at the end, but its parent is off by then,
             // so it must stay hidden along with id 4.
             pooled(s, s.sprites[2], [&] { s.group->GetObject().SetActive(false); });
         }},
        {"a sprite's order changed while its object is off", {1, 3, 4, 2}, [&](SortedScene& s) {
             pooled(s, s.sprites[1], [&] { s.sprites[1]->sortingOrder = 5; });
         }},
        {"the group switched on while a grouped sprite is pooled", {1, 2, 3, 4}, [&](SortedScene& s) {
             s.group->SetEnabled(false);
             s.system.Draw();
             pooled(s, s.sprites[3], [&] { s.group->SetEnabled(true); });
         } },
        // The list is walked again only below what changed: a change far down, changes in two
        // places at once, and subtrees moved, regrouped or destroyed whole.
        {"a grouped sprite's order, against its hierarchy", {1, 2, 4, 3}, [](SortedScene& s) { s.sprites[2]->sortingOrder = 5; }},
        {"a sprite two levels down switched on", {1, 2, 3, 4, 5}, [](SortedScene& s) {
             // The sprite is switched off before the first draw, so the list is built without it.
             // Switching it on must then be noticed through two plain parents, and it goes last in
             // the group.
             SceneObject& twig = s.world.CreateObject("twig", &s.world.CreateObject("branch", &s.group->GetObject()));
             SpriteRenderer* deep = twig.AddComponent<SpriteRenderer>();
             deep->sprite = s.square;
             deep->color = {0.5f, 0, 0, 1};
             deep->SetEnabled(false);
             s.system.Draw();
             deep->SetEnabled(true);
         }},
        {"sprites in two subtrees switched off at once", {2, 3}, [](SortedScene& s) {
             s.sprites[0]->GetObject().SetActive(false);
             s.sprites[3]->SetEnabled(false);
         }},
        {"a sprite moved under the group while on", {1, 3, 4, 2}, [](SortedScene& s) {
             s.sprites[1]->GetTransform().SetParent(&s.group->GetTransform(), true);
         }},
        {"the group switched off and on again over its untouched sprites", {1, 2, 3, 4}, [](SortedScene& s) {
             s.group->SetEnabled(false);
             s.system.Draw();
             s.group->SetEnabled(true);
         }},
        {"the group's object destroyed", {1, 2}, [](SortedScene& s) {
             s.world.Destroy(s.group->GetObject());
             // The frame lets the destruction take effect before the comparison. After this the
             // scene's pointers to the group and to sprites 3 and 4 must not be used.
             s.world.Frame();
         }},
        {"a sprite switched off by a template as it is built", {1, 2, 3}, [](SortedScene& s) {
             // The template builds nothing of its own; while it is being built it changes a sprite
             // elsewhere in the scene, and that change must reach the list too.
             s.world.RegisterTemplate("switch", [&s](SceneObject&) { s.sprites[3]->SetEnabled(false); });
             s.world.Instantiate("switch");
         }},
        {"a sprite added by a template to an object already on, then switched off", {1, 2, 3, 4}, [](SortedScene& s) {
             s.world.RegisterTemplate("adder", [&s](SceneObject&) { s.group->GetObject().AddComponent<SpriteRenderer>(); });
             s.world.Instantiate("adder");
             SpriteRenderer* added = s.group->GetObject().GetComponent<SpriteRenderer>();
             added->sprite = s.square;
             added->color = {0.5f, 0, 0, 1};
             s.system.Draw();
             added->SetEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both scenes are built anew for each case, so no change carries over to the next.
        SortedScene kept(true);
        SortedScene fresh(false);
        kept.world.Frame();
        // Drawing one frame first fills the kept list, so the change below meets a list that
        // already exists. The other scene needs no such start, since it collects its list at every
        // draw.
        ASSERT_EQ(kept.Drawn(), (std::vector<int>{1, 2, 3, 4}));
        for (SortedScene* scene : {&kept, &fresh}) {
            c.change(*scene);
            // Some changes draw on their own account, so the calls are cleared after the change
            // and not before it.
            scene->renderer.calls.clear();
        }
        // Drawn again within the frame the change came in, then at the next frame.
        kept.system.Draw();
        fresh.system.Draw();
        EXPECT_EQ(kept.Drawn(), c.drawn);
        EXPECT_EQ(fresh.Drawn(), c.drawn);
        for (SortedScene* scene : {&kept, &fresh}) {
            scene->renderer.calls.clear();
            scene->world.Frame();
        }
        // The next frame must not undo or repeat anything. Comparing the two scenes shows that the
        // kept list still matches one gathered from nothing.
        EXPECT_EQ(kept.Drawn(), fresh.Drawn());
    }
}

}  // namespace
}  // namespace engine
