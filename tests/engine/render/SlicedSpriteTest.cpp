#include "engine/render/SlicedSprite.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// 200 × 100 pixels at 100 per unit: two units wide, one high, pivot in the centre.
const auto sprite = Sprite::FromSvgText(test::RectSvg(200, 100));

TEST(SlicedSprite, CutThroughThePivotKeepsHalfTheTexture) {
    const HalfPlane keepRight{{0, 0}, {1, 0}};
    SlicedSprite sliced;
    const auto polygon = sliced.Polygon(*sprite, {&keepRight, 1}, false, false);
    ASSERT_EQ(polygon.size(), 4u);
    for (const ClipVertex& corner : polygon) {
        EXPECT_GE(corner.position.x, -1e-5f);
        EXPECT_LE(corner.position.x, 1.0f + 1e-5f);
        EXPECT_GE(corner.uv.x, 0.5f - 1e-5f);
        // Bottom of the world rectangle is the bottom row of the texture.
        EXPECT_NEAR(corner.uv.y, corner.position.y > 0 ? 0.0f : 1.0f, 1e-5f);
    }
}

TEST(SlicedSprite, FlipMirrorsTheTextureUnderTheSameCut) {
    const HalfPlane keepRight{{0, 0}, {1, 0}};
    SlicedSprite sliced;
    const auto polygon = sliced.Polygon(*sprite, {&keepRight, 1}, true, false);
    ASSERT_EQ(polygon.size(), 4u);
    for (const ClipVertex& corner : polygon) {
        EXPECT_GE(corner.position.x, -1e-5f);
        EXPECT_LE(corner.uv.x, 0.5f + 1e-5f) << "the right half now shows the texture's left half";
        // Mirrored: the outer edge (x = 1) shows the texture's left edge, the cut its middle.
        EXPECT_NEAR(corner.uv.x, 0.5f - 0.5f * corner.position.x, 1e-5f);
    }
}

TEST(SlicedSprite, DrawAddsAGlowPassOnlyWhenGlowing) {
    NullRenderer renderer;
    SlicedSprite sliced;
    const auto polygon = sliced.Polygon(*sprite, {}, false, false);
    sliced.Draw(renderer, *sprite, polygon, {}, Color::White(), BlendMode::Alpha, Color::Clear());
    EXPECT_EQ(renderer.Counts().geometries, 1);
    EXPECT_EQ(renderer.Counts().triangles, 2);
    sliced.Draw(renderer, *sprite, polygon, {}, Color::White(), BlendMode::Alpha, Color::White());
    EXPECT_EQ(renderer.Counts().geometries, 3);
}

TEST(SlicedSprite, EachDrawFansItsOwnCorners) {
    // The top-right corner cut off leaves five corners: three triangles, against the whole's two.
    const HalfPlane cornerOff{{0.5f, 0.25f}, {-1, -1}};
    SlicedSprite shapes;
    const auto wholeSpan = shapes.Polygon(*sprite, {}, false, false);
    const std::vector<ClipVertex> whole(wholeSpan.begin(), wholeSpan.end());
    const auto cutSpan = shapes.Polygon(*sprite, {&cornerOff, 1}, false, false);
    const std::vector<ClipVertex> cut(cutSpan.begin(), cutSpan.end());
    ASSERT_EQ(cut.size(), 5u);

    NullRenderer renderer;
    SlicedSprite sliced;
    for (const auto& [polygon, triangles] : {std::pair{whole, 2}, {cut, 3}, {whole, 2}}) {
        const int before = renderer.Counts().triangles;
        sliced.Draw(renderer, *sprite, polygon, {}, Color::White(), BlendMode::Alpha, Color::Clear());
        EXPECT_EQ(renderer.Counts().triangles - before, triangles) << polygon.size() << " corners";
    }
}

}  // namespace
}  // namespace engine
