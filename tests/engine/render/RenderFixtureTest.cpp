#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using test::ColorNear;

// One scene of every kind of draw, through the software renderer, checked pixel by pixel. The
// picture is left in the build tree (test-output/render/fixture.png) for a person to look at.
class RenderFixtureTest : public ::testing::Test {
protected:
    RenderFixtureTest() {
        SceneObject& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        Camera* camera = eye.AddComponent<Camera>();
        camera->backgroundColor = background;
    }

    SpriteRenderer& AddSprite(const char* name, const char* file, Vector3 position, Color color) {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        SpriteRenderer* sprite = object.AddComponent<SpriteRenderer>();
        sprite->sprite = sprites.Load(file);
        sprite->color = color;
        return *sprite;
    }

    const Color background{0.1f, 0.1f, 0.15f, 1};
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(540, 960);
    World world;
    RenderSystem& system = world.AddSystem<RenderSystem>(world, *renderer);
    SpriteCache sprites{std::string(SLASHFALL_SOURCE_DIR) + "/tests/engine/render/fixtures"};
};

TEST_F(RenderFixtureTest, EveryKindOfDrawLandsWhereTheSceneSaysAndIsSaved) {
    // A white-and-red bar, one unit by half a unit, turned a quarter anticlockwise and tinted
    // yellow: its red half now points up. At 96 pixels per unit its centre is at (126, 192).
    AddSprite("bar", "arrow.svg", {-1.5f, 3, 0}, {1, 1, 0, 1}).GetTransform().SetRotation(90);

    // The right half of a disc, cut through its centre; centre at (414, 192).
    SpriteRenderer& piece = AddSprite("piece", "disc.svg", {1.5f, 3, 0}, {1, 0.5f, 0, 1});
    piece.material = std::make_shared<Material>("MultiCut", MaterialPreset::SpriteCut);
    MaterialPropertyBlock cut;
    cut.SetInt("_CutCount", 1);
    cut.SetVector("_CutPoint0", {0, 0});
    cut.SetVector("_CutDir0", {1, 0});
    piece.SetPropertyBlock(cut);

    // A cyan line 0.2 units thick along y = −1 (field row 576), from x = −2 to 2 (columns 78 to 462).
    LineRenderer* line = world.CreateObject("line").AddComponent<LineRenderer>();
    const Vector3 ends[2] = {{-2, -1, 0}, {2, -1, 0}};
    line->SetPositions(ends);
    line->startWidth = line->endWidth = 0.2f;
    line->startColor = line->endColor = {0, 1, 1, 1};

    // A magenta square three units wide seen only through a disc two units wide, centred at (270, 768).
    SceneObject& maskObject = world.CreateObject("mask");
    maskObject.GetTransform().SetPosition({0, -3, 0});
    maskObject.GetTransform().SetLocalScale({2, 2, 1});
    maskObject.AddComponent<SpriteMask>()->sprite = sprites.Load("disc.svg");
    SpriteRenderer& masked = AddSprite("masked", "disc.svg", {0, -3, 0}, {1, 0, 1, 1});
    masked.sprite = Sprite::FromSvgText(test::RectSvg(100, 100));
    masked.GetTransform().SetLocalScale({3, 3, 1});
    masked.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    // The label, drawn over the scene as the UI will be: centred at (270, 60).
    const Vector2 labelBox = renderer->MeasureText("안녕 Slash", 40, 0);
    system.AddOverlay([](IRenderer& target) {
        TextDraw label;
        label.text = "안녕 Slash";
        label.pixelSize = 40;
        label.position = {270, 60};
        label.pivot = {0.5f, 0.5f};
        target.DrawText(label);
    });

    const std::filesystem::path folder = std::filesystem::path(SLASHFALL_BINARY_DIR) / "test-output" / "render";
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / "fixture.png";
    std::filesystem::remove(picture);
    system.RequestScreenshot(picture.string());
    world.Frame();
    ASSERT_TRUE(std::filesystem::exists(picture));

    const PixelBuffer pixels = renderer->ReadPixels();
    struct Probe {
        const char* what;
        int x;
        int y;
        Color expected;
    };
    const Probe probes[] = {
        {"bar: red half above", 126, 165, Color::Red()},
        {"bar: white half, tinted yellow, below", 126, 220, {1, 1, 0, 1}},
        {"bar: turned, so nothing to its side", 126 + 40, 192, background},
        {"piece: kept half", 414 + 30, 192, {1, 0.5f, 0, 1}},
        {"piece: cut-away half", 414 - 30, 192, background},
        {"line: on it", 200, 576, {0, 1, 1, 1}},
        {"line: just off it", 200, 590, background},
        {"line: past its end", 470, 576, background},
        {"masked: centre", 270, 768, {1, 0, 1, 1}},
        {"masked: inside the disc", 270 + 80, 768, {1, 0, 1, 1}},
        {"masked: square corner outside the disc", 270 + 90, 768 + 90, background},
        {"masked: square edge outside the disc", 270 + 130, 768, background},
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(ColorNear(pixels.At(probe.x, probe.y), probe.expected)) << probe.what;
    }

    int litLabel = 0;
    for (int y = static_cast<int>(60 - labelBox.y / 2); y < 60 + labelBox.y / 2; ++y) {
        for (int x = static_cast<int>(270 - labelBox.x / 2); x < 270 + labelBox.x / 2; ++x) {
            litLabel += pixels.At(x, y).r > 0.8f ? 1 : 0;
        }
    }
    EXPECT_GT(litLabel, 300) << "the label's glyphs";
    EXPECT_TRUE(ColorNear(pixels.At(270, 60 + static_cast<int>(labelBox.y)), background)) << "below the label";
}

}  // namespace
}  // namespace engine
