#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Highlight.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using test::ColorNear;

// The canvas drawn by the software renderer over a camera's background, at 540 × 960: one
// canvas pixel is half a field pixel, and canvas y runs up from the bottom (field row 960 − y / 2).
class CanvasDrawingTest : public ::testing::Test {
protected:
    CanvasDrawingTest() {
        SceneObject& eye = world.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>()->backgroundColor = background;
        world.AddSystem<InputSystem>(world).State().SetSource(pointer);
        world.AddSystem<RenderSystem>(world, *renderer);
        ui = &world.AddSystem<UiSystem>(world, renderer.get());
        canvas = world.CreateObject("Canvas").AddComponent<Canvas>();
    }

    SceneObject& Box(SceneObject& parent, const std::string& name, Rect area) {
        SceneObject& object = world.CreateObject(name, &parent);
        object.AddComponent<RectTransform>()->SetLayout({0, 0}, {0, 0}, {0, 0}, area.Min(), area.Size());
        return object;
    }
    Image& Panel(SceneObject& parent, const std::string& name, Rect area, Color color) {
        Image* image = Box(parent, name, area).AddComponent<Image>();
        image->color = color;
        return *image;
    }
    Color At(int x, int y) const { return pixels.At(x, y); }
    /// A pixel that should have a colour.
    struct Probe {
        const char* what;
        int x;
        int y;
        Color expected;
    };
    void ExpectProbes(std::initializer_list<Probe> probes, float tolerance = 2.5f / 255) const {
        for (const Probe& probe : probes) {
            EXPECT_TRUE(ColorNear(At(probe.x, probe.y), probe.expected, tolerance)) << probe.what;
        }
    }
    void Draw() {
        world.Frame();
        pixels = renderer->ReadPixels();
    }
    int CountPixels(int left, int top, int right, int bottom, const std::function<bool(Color)>& matches) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += matches(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    const Color background{0.1f, 0.1f, 0.15f, 1};
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(540, 960);
    std::shared_ptr<test::TestPointer> pointer = std::make_shared<test::TestPointer>();
    World world;
    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;
    PixelBuffer pixels;
};

const Color ButtonBlue{0.2f, 0.4f, 0.9f, 1};
const Color Grey{0.5f, 0.5f, 0.5f, 1};

bool IsWhite(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
bool IsYellow(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b < 0.3f; }

// The fixture scene: one of every kind of world draw under the canvas's controls, through the
// software renderer. The picture is left in the build tree (test-output/ui/fixture.png) for a
// person to look at.
TEST_F(CanvasDrawingTest, TheFixtureSceneDrawsEveryKindOfPictureWhereItSays) {
    world.FindObject("Main Camera")->GetTransform().SetPosition({0, 0, -10});
    SpriteCache sprites(std::string(SLASHFALL_SOURCE_DIR) + "/tests/engine/render/fixtures");
    const auto addSprite = [&](const char* name, const char* file, Vector3 position, Color color) -> SpriteRenderer& {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(position);
        SpriteRenderer* sprite = object.AddComponent<SpriteRenderer>();
        sprite->sprite = sprites.Load(file);
        sprite->color = color;
        return *sprite;
    };

    // A white-and-red bar, one unit by half a unit, turned a quarter anticlockwise and tinted
    // yellow: its red half now points up. At 96 pixels per unit its centre is at (126, 192).
    addSprite("bar", "arrow.svg", {-1.5f, 3, 0}, {1, 1, 0, 1}).GetTransform().SetRotation(90);

    // The right half of a disc, cut through its centre; centre at (414, 192).
    SpriteRenderer& piece = addSprite("piece", "disc.svg", {1.5f, 3, 0}, {1, 0.5f, 0, 1});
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
    SpriteRenderer& masked = addSprite("masked", "disc.svg", {0, -3, 0}, {1, 0, 1, 1});
    masked.sprite = Sprite::FromSvgText(test::RectSvg(100, 100));
    masked.GetTransform().SetLocalScale({3, 3, 1});
    masked.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

    // A Hangul title on the canvas, 40 field pixels high, centred on field row 60.
    auto* title = Box(canvas->GetObject(), "Title", {0, 1720, 1080, 160}).AddComponent<Text>();
    title->text = "안녕 Slash";
    title->fontSize = 80;
    title->color = Color::White();
    title->alignment = TextAnchor::MiddleCenter;

    // Button: field x 70..470, rows 300..400, its label centred on it.
    Image& face = Panel(canvas->GetObject(), "Button", {140, 1120, 800, 200}, ButtonBlue);
    auto* button = face.GetObject().AddComponent<Button>();
    button->targetGraphic = &face;
    auto* label = Box(face.GetObject(), "Label", {0, 0, 800, 200}).AddComponent<Text>();
    label->text = "확인";
    label->fontSize = 80;
    label->color = Color::White();
    label->alignment = TextAnchor::MiddleCenter;

    // Slider at a quarter: its bar on field x 70..470, rows 430..460; fill up to x 170; handle
    // 20 pixels wide around x 170, reaching 5 pixels above and below the bar.
    SceneObject& sliderObject = Panel(canvas->GetObject(), "Slider", {140, 1000, 800, 60}, Grey).GetObject();
    SceneObject& fillArea = Box(sliderObject, "Fill Area", {0, 0, 800, 60});
    auto* fill = Panel(fillArea, "Fill", {0, 0, 0, 60}, Color::Green()).GetObject().GetComponent<RectTransform>();
    fill->SetLayout({0, 0}, {0, 1}, {0, 0}, {}, {});
    SceneObject& handleArea = Box(sliderObject, "Handle Area", {0, 0, 800, 60});
    auto* handle = Panel(handleArea, "Handle", {0, 0, 0, 0}, Color::White()).GetObject().GetComponent<RectTransform>();
    handle->SetLayout({0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {40, 20});
    auto* slider = sliderObject.AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetValue(0.25f);

    const std::filesystem::path folder = std::filesystem::path(SLASHFALL_BINARY_DIR) / "test-output" / "ui";
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / "fixture.png";
    std::filesystem::remove(picture);
    world.GetSystem<RenderSystem>()->RequestScreenshot(picture.string());
    Draw();
    ASSERT_TRUE(std::filesystem::exists(picture));

    ExpectProbes({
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
        {"button face", 80, 310, ButtonBlue},
        {"left of the button", 60, 350, background},
        {"below the button", 270, 408, background},
        {"slider fill", 100, 445, Color::Green()},
        {"slider bar past the fill", 300, 445, Grey},
        {"slider handle above the bar", 170, 428, Color::White()},
        {"beside the handle above the bar", 190, 428, background},
        {"right of the slider", 480, 445, background},
    });
    EXPECT_GT(CountPixels(150, 40, 390, 80, IsWhite), 300) << "the title's glyphs";
    EXPECT_EQ(CountPixels(0, 90, 540, 130, IsWhite), 0) << "below the title";
    EXPECT_GT(CountPixels(220, 325, 320, 375, IsWhite), 150) << "the button label's glyphs";
    EXPECT_EQ(CountPixels(75, 305, 180, 395, IsWhite), 0) << "the button label stays in the middle";
}

TEST_F(CanvasDrawingTest, TheTargetGraphicShowsPressedAndDisabledTints) {
    Image& face = Panel(canvas->GetObject(), "Button", {140, 1400, 800, 200}, Color::White());
    auto* button = face.GetObject().AddComponent<Button>();
    button->targetGraphic = &face;

    Draw();
    EXPECT_TRUE(ColorNear(At(270, 210), button->normalColor));
    pointer->Move(canvas->CanvasToScreenPoint({540, 1500}));
    pointer->Press(canvas->CanvasToScreenPoint({540, 1500}));
    Draw();
    EXPECT_TRUE(ColorNear(At(270, 210), button->pressedColor));
    pointer->Release(canvas->CanvasToScreenPoint({540, 1500}));
    button->interactable = false;
    Draw();
    const Color disabled = button->disabledColor;
    EXPECT_TRUE(ColorNear(At(270, 210), Color::Lerp(background, disabled.WithAlpha(1), disabled.a)));
}

TEST_F(CanvasDrawingTest, ASlicedImageKeepsItsBordersWhileTheCentreStretches) {
    // A 30-pixel red square with a blue 10-pixel centre, sliced 10 on every side and drawn
    // 200 × 100 field pixels at x 50..250, rows 760..860: the borders stay 5 field pixels.
    auto sprite = Sprite::FromSvgText(
        "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><rect width='30' height='30' fill='#ff0000'/>"
        "<rect x='10' y='10' width='10' height='10' fill='#0000ff'/></svg>");
    ASSERT_NE(sprite, nullptr);
    Image& image = Panel(canvas->GetObject(), "Frame", {100, 200, 400, 200}, Color::White());
    image.sprite = sprite;
    image.type = ImageType::Sliced;
    image.sliceBorder = {10, 10, 10, 10};
    Draw();
    ExpectProbes({
        {"left border", 52, 810, Color::Red()},
        {"top border", 150, 762, Color::Red()},
        {"centre, just inside the left border", 62, 810, Color::Blue()},
        {"centre, just inside the bottom border", 150, 850, Color::Blue()},
    }, 0.05f);

    // Simple, the same sprite stretches: a third of the width is red.
    image.type = ImageType::Simple;
    Draw();
    EXPECT_TRUE(ColorNear(At(62, 810), Color::Red(), 0.05f));
}

TEST_F(CanvasDrawingTest, EffectsMasksAndGroupsChangeWhatIsDrawn) {
    // Outlined white square: field x 300..350, rows 810..860, outline 4 pixels out.
    Image& outlined = Panel(canvas->GetObject(), "Outlined", {600, 200, 100, 100}, Color::White());
    auto* outline = outlined.GetObject().AddComponent<Outline>();
    outline->effectColor = Color::Black();
    outline->effectDistance = {8, -8};
    // Highlighted grey square: field x 400..450, rows 610..660.
    Image& glowing = Panel(canvas->GetObject(), "Glowing", {800, 600, 100, 100}, {0.4f, 0.4f, 0.4f, 1});
    auto* glow = glowing.GetObject().AddComponent<Highlight>();
    glow->glowColor = {1, 1, 1, 0.5f};
    // A mask at field x 400..500, rows 760..860 over a red child twice as wide.
    SceneObject& mask = Box(canvas->GetObject(), "Mask", {800, 200, 200, 200});
    mask.AddComponent<RectMask>();
    Panel(mask, "Clipped", {-100, 0, 400, 200}, Color::Red());
    // A half-transparent group: field x 50..100, rows 610..660.
    SceneObject& group = Box(canvas->GetObject(), "Group", {100, 600, 100, 100});
    group.AddComponent<CanvasGroup>()->alpha = 0.5f;
    Panel(group, "Faded", {0, 0, 100, 100}, Color::Red());
    Draw();

    ExpectProbes({
        {"outlined square", 325, 835, Color::White()},
        {"its outline", 352, 835, Color::Black()},
        {"past its outline", 358, 835, background},
        {"highlighted square", 425, 635, {0.9f, 0.9f, 0.9f, 1}},
        {"inside the mask", 420, 810, Color::Red()},
        {"masked off to the left", 380, 810, background},
        {"masked off to the right", 520, 810, background},
        {"faded by its group", 75, 635, Color::Lerp(background, Color::Red(), 0.5f)},
    }, 3.5f / 255);

    glow->SetEnabled(false);
    Draw();
    EXPECT_TRUE(ColorNear(At(425, 635), {0.4f, 0.4f, 0.4f, 1}, 3.5f / 255)) << "highlight switched off";
}

TEST_F(CanvasDrawingTest, ColourMarkupIsDrawnOnlyForLabelsThatAskForIt) {
    Text* label = Box(canvas->GetObject(), "Label", {0, 1600, 1080, 200}).AddComponent<Text>();
    label->text = "<color=yellow>CLEAR!</color>";
    label->fontSize = 80;
    label->color = Color::White();
    label->alignment = TextAnchor::MiddleCenter;

    Draw();
    EXPECT_EQ(CountPixels(0, 100, 540, 200, IsYellow), 0);
    EXPECT_GT(CountPixels(0, 100, 540, 200, IsWhite), 100) << "the tags, written out in white";

    label->richText = true;
    Draw();
    EXPECT_GT(CountPixels(0, 100, 540, 200, IsYellow), 100);
    EXPECT_EQ(CountPixels(0, 100, 540, 200, IsWhite), 0);
}

// Runs a change once, inside its next frame: after the UI laid the canvases out at the frame's
// start, before they are drawn.
class ChangeInFrame : public Component {
public:
    explicit ChangeInFrame(std::function<void()> change) : change(std::move(change)) {}
    void OnFrame() override {
        if (change) {
            std::function<void()> run = std::move(change);
            change = nullptr;
            run();
        }
    }

private:
    std::function<void()> change;
};

TEST_F(CanvasDrawingTest, ACanvasMadeOrSwitchedOffDuringAFrameIsDrawnAsItStandsWhenDrawn) {
    Panel(canvas->GetObject(), "Back", {0, 0, 1080, 1920}, Grey);
    Draw();
    Canvas* front = nullptr;
    const auto drawnAfter = [&](std::function<void()> change) {
        world.CreateObject("Change").AddComponent<ChangeInFrame>(std::move(change));
        Draw();
        return At(270, 480);
    };

    EXPECT_TRUE(ColorNear(drawnAfter([&] {
        front = world.CreateObject("Front").AddComponent<Canvas>();
        front->sortingOrder = 1;
        Panel(front->GetObject(), "FrontPanel", {0, 0, 1080, 1920}, Color::Red());
    }), Color::Red())) << "made";
    EXPECT_TRUE(ColorNear(drawnAfter([&] { front->SetEnabled(false); }), Grey)) << "disabled";
    EXPECT_TRUE(ColorNear(drawnAfter([&] { front->SetEnabled(true); }), Color::Red())) << "enabled again";
    EXPECT_TRUE(ColorNear(drawnAfter([&] { front->sortingOrder = -1; }), Grey)) << "sorted below";
    EXPECT_TRUE(ColorNear(drawnAfter([&] { canvas->GetObject().SetActive(false); }), Color::Red())) << "the back one deactivated";

    world.Destroy(front->GetObject());
    Draw();
    Draw();
    EXPECT_TRUE(ColorNear(At(270, 480), background)) << "the front one destroyed";
}

}  // namespace
}  // namespace engine
