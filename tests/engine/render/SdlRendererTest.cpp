/*
 * Draws small scenes and checks chosen pixels read back from the renderer, along with text
 * measuring, PNG output, font choice and error reports. The headless drawing tests follow one
 * path: BeginFrame, the draws, EndFrame, then ReadPixels. Masked drawing has an order of its own
 * inside the frame: BeginMaskLayer, the mask's draws, BeginMaskedLayer, the content's draws,
 * ComposeMask. Tests outside the fixture make their own renderer where they need one, because they
 * vary its size, font or window.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using test::ColorNear;

// GoogleTest builds the fixture anew for each TEST_F, so label counts and mask layers start empty
// in every test.
class SdlRendererTest : public ::testing::Test {
protected:
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(200, 200);
    // White times a tint is the tint itself, so expected colours can be written as the tint. Quads
    // hold a raw pointer to this texture, so it has to outlive their drawing.
    std::shared_ptr<Texture> white = Texture::FromSvgText(test::RectSvg(40, 20));

    // Stretches the whole texture over `size`. The pivot stays at its default, the centre:
    // position {10, 190} with size {10, 10} covers x 5..15 and y 185..195.
    QuadDraw WhiteQuad(Vector2 position, Vector2 size, Color color) const {
        QuadDraw quad;
        quad.texture = white.get();
        quad.source = {0, 0, white->Width(), white->Height()};
        quad.position = position;
        quad.size = size;
        quad.color = color;
        return quad;
    }
};

// Turned a quarter about its centre, the 80 × 40 quad covers x 80..120 and y 60..140. (100, 135)
// is red only because of the turn, as the unturned quad ends at y 120; (135, 100) would be red
// without it.
TEST_F(SdlRendererTest, RotatedTintedQuadCoversItsTurnedRectangle) {
    renderer->BeginFrame(Color::Black());
    QuadDraw quad = WhiteQuad({100, 100}, {80, 40}, Color::Red());
    quad.rotation = 90.0f;
    renderer->DrawQuad(quad);
    renderer->EndFrame();

    const PixelBuffer pixels = renderer->ReadPixels();
    EXPECT_TRUE(ColorNear(pixels.At(100, 135), Color::Red()));
    EXPECT_TRUE(ColorNear(pixels.At(110, 65), Color::Red()));
    EXPECT_TRUE(ColorNear(pixels.At(135, 100), Color::Black()));
    EXPECT_TRUE(ColorNear(pixels.At(100, 145), Color::Black()));
}

TEST_F(SdlRendererTest, BlendModesAndTintsCombineWithTheBackground) {
    struct Case {
        const char* name;
        Color background;
        Color tint;
        BlendMode blend;
        bool silhouette;
        Color expected;
    };
    // Alpha gives 0.5 × red + 0.5 × blue = (0.5, 0, 0.5), additive gives blue + red = (1, 0, 1),
    // and multiply gives (1, 1, 0) × 0.5 = (0.5, 0.5, 0). In the clamped case 2 becomes 1, −1
    // becomes 0 and alpha 3 becomes 1.
    const Case cases[] = {
        {"alpha", Color::Blue(), {1, 0, 0, 0.5f}, BlendMode::Alpha, false, {0.5f, 0, 0.5f, 1}},
        {"additive", Color::Blue(), Color::Red(), BlendMode::Additive, false, {1, 0, 1, 1}},
        {"multiply", {1, 1, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, BlendMode::Multiply, false, {0.5f, 0.5f, 0, 1}},
        {"tint above one is clamped", Color::Black(), {2, 0.5f, -1, 3}, BlendMode::Alpha, false, {1, 0.5f, 0, 1}},
        {"silhouette takes the tint's colour", Color::Black(), {0, 1, 0, 1}, BlendMode::Alpha, true, {0, 1, 0, 1}},
    };
    const auto red = Texture::FromSvgText(test::RectSvg(8, 8, "#ff0000"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->BeginFrame(c.background);
        QuadDraw quad = WhiteQuad({100, 100}, {50, 50}, c.tint);
        quad.blend = c.blend;
        quad.silhouette = c.silhouette;
        // A silhouette needs a texture that is not white to show itself: an ordinary green tint
        // over red multiplies to black, while a silhouette stays green. The source changes too, as
        // this texture is 8 × 8 and not 40 × 20.
        if (c.silhouette) {
            quad.texture = red.get();
            quad.source = {0, 0, 8, 8};
        }
        renderer->DrawQuad(quad);
        renderer->EndFrame();
        EXPECT_TRUE(ColorNear(renderer->ReadPixels().At(100, 100), c.expected));
    }
}

// The slanted edge runs along x + y = 200. (50, 50) sums to 100 and lies inside; (150, 150) sums
// to 300 and lies outside, though still within the triangle's bounding box. The null texture
// leaves the vertex colours as the only source of colour.
TEST_F(SdlRendererTest, FlatGeometryFillsItsTriangleOnly) {
    renderer->BeginFrame(Color::Black());
    const Vertex corners[3] = {{{20, 20}, Color::Green(), {}}, {{180, 20}, Color::Green(), {}}, {{20, 180}, Color::Green(), {}}};
    renderer->DrawGeometry({nullptr, corners, {}, BlendMode::Alpha, false});
    renderer->EndFrame();

    const PixelBuffer pixels = renderer->ReadPixels();
    EXPECT_TRUE(ColorNear(pixels.At(50, 50), Color::Green()));
    EXPECT_TRUE(ColorNear(pixels.At(150, 150), Color::Black()));
}

TEST_F(SdlRendererTest, HangulLabelLightsPixelsOnlyInsideItsMeasuredBox) {
    const Vector2 box = renderer->MeasureText("안녕 Slash", 32, 0);
    ASSERT_GT(box.x, 100.0f);
    ASSERT_GT(box.y, 30.0f);
    const Vector2 twoLines = renderer->MeasureText("안녕\nSlash", 32, 0);
    EXPECT_NEAR(twoLines.y, 2 * box.y, 2.0f);

    renderer->BeginFrame(Color::Black());
    TextDraw text;
    text.text = "안녕 Slash";
    text.pixelSize = 32;
    text.position = {100, 100};
    text.pivot = {0.5f, 0.5f};
    renderer->DrawText(text);
    renderer->EndFrame();

    const PixelBuffer pixels = renderer->ReadPixels();
    // The pivot of one half centres the label on its position, so the measured box starts half its
    // size before (100, 100).
    const int left = static_cast<int>(100 - box.x / 2);
    const int top = static_cast<int>(100 - box.y / 2);
    int litInside = 0;
    int litOutside = 0;
    int litHangul = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (pixels.At(x, y).r < 0.5f) {
                continue;
            }
            // The box is widened by one pixel on every side, which absorbs the truncation of
            // `left` and `top` to whole pixels.
            const bool inside = x >= left - 1 && x <= left + box.x + 1 && y >= top - 1 && y <= top + box.y + 1;
            ++(inside ? litInside : litOutside);
            // 64 is twice the 32-pixel text size, room for the two Hangul syllables that open the
            // label. Counting them apart catches a font that draws the Latin letters but leaves
            // the Hangul blank.
            litHangul += inside && x < left + 64 ? 1 : 0;
        }
    }
    EXPECT_GT(litInside, 200);
    EXPECT_GT(litHangul, 80);
    EXPECT_EQ(litOutside, 0);
}

TEST_F(SdlRendererTest, LabelsAreCachedByTextSizeAndColourAndFreedWhenUnused) {
    TextDraw text;
    text.text = "42";
    renderer->BeginFrame(Color::Black());
    renderer->DrawText(text);
    // Only the alpha differs from the label just drawn, and the count stays at one: alpha is not
    // part of the cache key. Red and then size 40 each add an entry, which makes three.
    text.color = Color::White().WithAlpha(0.3f);
    renderer->DrawText(text);
    EXPECT_EQ(renderer->CachedLabelCount(), 1u);
    text.color = Color::Red();
    renderer->DrawText(text);
    text.pixelSize = 40;
    renderer->DrawText(text);
    EXPECT_EQ(renderer->CachedLabelCount(), 3u);
    renderer->EndFrame();

    // The loop runs KeepFrames + 1 times, one empty frame more than an unused label is kept.
    for (std::uint64_t frame = 0; frame <= LabelCache::KeepFrames; ++frame) {
        renderer->BeginFrame(Color::Black());
        renderer->EndFrame();
    }
    EXPECT_EQ(renderer->CachedLabelCount(), 0u);
}

// The disc has radius 50 around (100, 100). (60, 100) is 40 from the centre and shows; (140, 100)
// is just as near but beyond the area's right edge at 130; (62, 62) is about 54 away, outside the
// disc though inside its 50..150 square.
TEST_F(SdlRendererTest, MaskedLayerShowsOnlyInsideTheMaskAndArea) {
    const auto disc = Texture::FromSvgText(test::DiscSvg(100));
    renderer->BeginFrame(Color::Black());
    renderer->BeginMaskLayer();
    QuadDraw mask = WhiteQuad({100, 100}, {100, 100}, Color::White());
    mask.texture = disc.get();
    mask.source = {0, 0, 100, 100};
    renderer->DrawQuad(mask);
    renderer->BeginMaskedLayer();
    renderer->DrawQuad(WhiteQuad({100, 100}, {200, 200}, Color::Red()));
    renderer->ComposeMask({0, 0, 130, 200});
    renderer->DrawQuad(WhiteQuad({10, 190}, {10, 10}, Color::Blue()));
    renderer->EndFrame();

    const PixelBuffer pixels = renderer->ReadPixels();
    EXPECT_TRUE(ColorNear(pixels.At(100, 100), Color::Red()));
    EXPECT_TRUE(ColorNear(pixels.At(60, 100), Color::Red()));
    EXPECT_TRUE(ColorNear(pixels.At(140, 100), Color::Black())) << "inside the mask, outside the area";
    EXPECT_TRUE(ColorNear(pixels.At(62, 62), Color::Black())) << "inside the square, outside the disc";
    EXPECT_TRUE(ColorNear(pixels.At(10, 190), Color::Blue())) << "draws after the composition reach the frame";
}

// Half-transparent red over blue must give (0.5, 0, 0.5), as if drawn without a layer. Applying
// the alpha once in the layer and again when composing would leave only 0.25 red.
TEST_F(SdlRendererTest, MaskKeepsTheColourOfTranslucentMaskedDraws) {
    renderer->BeginFrame(Color::Blue());
    renderer->BeginMaskLayer();
    renderer->DrawQuad(WhiteQuad({100, 100}, {200, 200}, Color::White()));
    renderer->BeginMaskedLayer();
    renderer->DrawQuad(WhiteQuad({100, 100}, {50, 50}, {1, 0, 0, 0.5f}));
    renderer->ComposeMask({0, 0, 200, 200});
    renderer->EndFrame();
    EXPECT_TRUE(ColorNear(renderer->ReadPixels().At(100, 100), {0.5f, 0, 0.5f, 1}, 3.0f / 255));
}

// Without BeginMaskLayer nothing has been drawn to the mask, and an empty mask hides everything
// instead of letting everything through.
TEST_F(SdlRendererTest, MaskedLayerWithoutMaskShowsNothing) {
    renderer->BeginFrame(Color::Black());
    renderer->BeginMaskedLayer();
    renderer->DrawQuad(WhiteQuad({100, 100}, {200, 200}, Color::Red()));
    renderer->ComposeMask({0, 0, 200, 200});
    renderer->EndFrame();
    EXPECT_TRUE(ColorNear(renderer->ReadPixels().At(100, 100), Color::Black()));
}

// Positions count from the viewport's corner: (10, 10) in a viewport at (100, 50) lands on (110,
// 60).
TEST_F(SdlRendererTest, ViewportMovesTheOrigin) {
    renderer->BeginFrame(Color::Black());
    renderer->SetViewport({100, 50, 100, 100});
    renderer->DrawQuad(WhiteQuad({10, 10}, {10, 10}, Color::Green()));
    renderer->EndFrame();
    const PixelBuffer pixels = renderer->ReadPixels();
    EXPECT_TRUE(ColorNear(pixels.At(110, 60), Color::Green()));
    EXPECT_TRUE(ColorNear(pixels.At(10, 10), Color::Black()));
}

TEST_F(SdlRendererTest, SavedPngHoldsTheFrame) {
    renderer->BeginFrame(Color::Green());
    renderer->DrawQuad(WhiteQuad({50, 50}, {20, 20}, Color::Red()));
    renderer->EndFrame();
    const std::filesystem::path folder = std::filesystem::path(SLASHFALL_BINARY_DIR) / "test-output" / "render";
    // The folder must exist before saving, since SavePng fails on a missing one, as the next test
    // checks.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "saved-frame.png").string();
    ASSERT_TRUE(renderer->SavePng(path));

    const auto loaded = Texture::Load(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 200);
    // Reads the pixel at row 50, column 50: rows are `pitch` bytes apart, and at four bytes a
    // pixel column 50 starts at byte 200, with red, green and blue in that order.
    const auto* bytes = static_cast<const std::uint8_t*>(loaded->Surface()->pixels);
    const int pitch = loaded->Surface()->pitch;
    EXPECT_TRUE(ColorNear(Color::FromBytes(bytes[50 * pitch + 200], bytes[50 * pitch + 201], bytes[50 * pitch + 202]), Color::Red()));
    EXPECT_TRUE(ColorNear(Color::FromBytes(bytes[0], bytes[1], bytes[2]), Color::Green()));
}

TEST_F(SdlRendererTest, UnwritablePngIsAnErrorNamingThePath) {
    LogCapture log;
    EXPECT_FALSE(renderer->SavePng("/no/such/folder/frame.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/folder/frame.png"));
}

// The frames overlap on purpose: the second begins before the first ends, so a target shared
// between renderers would mix their colours. The pixels read are the last corner of each, (63, 63)
// and (31, 15).
TEST(SdlRendererHeadless, RenderersSideBySideKeepTheirOwnPixels) {
    auto first = SdlRenderer::CreateHeadless(64, 64);
    auto second = SdlRenderer::CreateHeadless(32, 16);
    first->BeginFrame(Color::Red());
    second->BeginFrame(Color::Green());
    first->EndFrame();
    second->EndFrame();
    // Headless renderers must leave SDL's video subsystem alone. SDL keeps this state for the
    // whole process, so a window still open from another test would fail the check.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(second->ReadPixels().Width(), 32);
    EXPECT_TRUE(ColorNear(first->ReadPixels().At(63, 63), Color::Red()));
    EXPECT_TRUE(ColorNear(second->ReadPixels().At(31, 15), Color::Green()));
}

TEST(SdlRendererHeadless, MissingFontIsAnErrorNamingItsPath) {
    try {
        SdlRenderer::CreateHeadless(8, 8, "/no/such/font.ttf");
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/font.ttf"), std::string::npos) << error.what();
    }
}

TEST(SdlRendererHeadless, FontPathComesFromTheSettingWhenGiven) {
    ASSERT_EQ(setenv("SLASHFALL_FONT", "/elsewhere/font.ttf", 1), 0);
    EXPECT_EQ(Font::DefaultPath(), "/elsewhere/font.ttf");
    // An empty setting counts as none, so the built-in path is used.
    ASSERT_EQ(setenv("SLASHFALL_FONT", "", 1), 0);
    EXPECT_EQ(Font::DefaultPath(), Font::DebianPath);
    // The environment belongs to the process, so the variable is removed before any later test
    // looks for a font.
    unsetenv("SLASHFALL_FONT");
}

// (SVG text that does not parse is not tried here: SDL_image 2.6 leaks its parse on that path.)
TEST(TextureLoading, MissingFileGivesNoneAndAnErrorNamingIt) {
    LogCapture log;
    EXPECT_EQ(Texture::Load("/no/such/sprite.png"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/sprite.png"));
}

// The scale is the smaller of 400 / 100 and 400 / 200, so 2. The green quad at field x 25..75, y
// 50..150 lands on window x 150..250, y 100..300, and window x 120 is field x 10, where the red
// background remains.
TEST(SdlRendererWindowed, LetterboxesThePortraitFieldInAWideWindow) {
    auto renderer = test::DummyWindow(400, 400, 100, 200);
    ASSERT_TRUE(renderer->IsWindowed());
    EXPECT_EQ(renderer->Width(), 100);

    const auto white = Texture::FromSvgText(test::RectSvg(10, 10));
    QuadDraw quad;
    quad.texture = white.get();
    quad.source = {0, 0, 10, 10};
    quad.size = {100, 200};
    quad.pivot = {0, 0};
    renderer->BeginFrame(Color::Red());
    renderer->BeginMaskLayer();
    renderer->DrawQuad(quad);
    renderer->BeginMaskedLayer();
    quad.position = {25, 50};
    quad.size = {50, 100};
    quad.color = Color::Green();
    renderer->DrawQuad(quad);
    renderer->ComposeMask({0, 0, 100, 200});
    // Read before EndFrame, because SDL does not keep a window's back buffer valid once it has
    // been presented. The result has the window's 400 pixels, not the field's 100.
    const PixelBuffer pixels = renderer->ReadPixels();
    renderer->EndFrame();
    ASSERT_EQ(pixels.Width(), 400);
    // 100 × 200 scaled by 2 is 200 × 400, centred: bars 100 pixels wide on both sides.
    EXPECT_TRUE(test::ColorNear(pixels.At(200, 200), Color::Green())) << "the masked layer lands on the field";
    EXPECT_TRUE(test::ColorNear(pixels.At(120, 200), Color::Red()));
    EXPECT_TRUE(test::ColorNear(pixels.At(50, 200), Color::Black()));
    EXPECT_TRUE(test::ColorNear(pixels.At(350, 200), Color::Black()));
}

}  // namespace
}  // namespace engine
