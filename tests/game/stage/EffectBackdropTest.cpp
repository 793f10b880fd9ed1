#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/StageManager.h"
#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

using engine::Vector2;

// Where the effects can be aimed: a fruit landing by either wall, or killed by either wall at
// the height where fruit become attackable.
constexpr std::array<Vector2, 4> kFoci = {{{-2.7f, -3.6f}, {2.7f, -3.6f}, {-2.7f, 5.0f}, {2.7f, 5.0f}}};
constexpr Chapter kChapters[] = {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3, Chapter::GoldDungeon,
                                 Chapter::InfinityMode};

engine::SceneObject* ChapterBackground(const StageManager& stage, Chapter chapter) {
    switch (chapter) {
        case Chapter::Chapter1: return stage.chapter1Background.Get();
        case Chapter::Chapter2: return stage.chapter2Background.Get();
        case Chapter::Chapter3: return stage.chapter3Background.Get();
        case Chapter::GoldDungeon: return stage.goldDungeonBackground.Get();
        case Chapter::InfinityMode: return stage.infinityBackground.Get();
    }
    return nullptr;
}

// The four corners of what the camera shows, turned by its roll.
std::array<Vector2, 4> ViewCorners(const engine::Camera& camera) {
    const engine::Transform& pose = camera.GetTransform();
    const float h = camera.orthographicSize;
    const float w = h * camera.Aspect();
    const float roll = pose.Rotation() * std::numbers::pi_v<float> / 180.0f;
    const Vector2 centre = pose.Position().XY();
    std::array<Vector2, 4> corners{};
    int i = 0;
    for (const Vector2 offset : {Vector2{-w, -h}, Vector2{w, -h}, Vector2{w, h}, Vector2{-w, h}}) {
        corners[i++] = centre + Vector2{offset.x * std::cos(roll) - offset.y * std::sin(roll),
                                        offset.x * std::sin(roll) + offset.y * std::cos(roll)};
    }
    return corners;
}

// Through the whole game-over effect, aimed at each corner of the field, tilted and zoomed, the
// camera sees nothing beyond the chapter's background.
TEST(EffectBackdrop, EveryChaptersBackgroundCoversAllTheEffectsShow) {
    for (const Chapter chapter : kChapters) {
        IngameFixture f(chapter);
        const engine::SceneObject& backdrop = *ChapterBackground(f.Stage(), chapter);
        ASSERT_TRUE(backdrop.IsActiveInScene());
        const engine::Sprite& art = *backdrop.GetComponent<engine::SpriteRenderer>()->sprite;
        const Vector2 low = backdrop.GetTransform().Position().XY() + art.Min();
        const Vector2 high = backdrop.GetTransform().Position().XY() + art.Max();
        const engine::Camera& camera = *engine::Camera::Main(f.world);
        for (const Vector2 focusAt : kFoci) {
            SCOPED_TRACE(testing::Message() << "chapter " << static_cast<int>(chapter) << " focus " << focusAt.x
                                            << ", " << focusAt.y);
            engine::SceneObject& focus = f.world.CreateObject("Focus");
            focus.GetTransform().SetPosition({focusAt.x, focusAt.y, 0.0f});
            f.Run().GameOverEffect(&focus);
            float steepest = 0.0f;
            int frames = 0;
            while (f.Run().isLastEffect && frames++ < 600) {
                steepest = std::max(steepest, std::abs(camera.GetTransform().Rotation()));
                for (const Vector2 corner : ViewCorners(camera)) {
                    ASSERT_TRUE(corner.x >= low.x && corner.x <= high.x && corner.y >= low.y && corner.y <= high.y)
                        << "frame " << frames << " shows " << corner.x << ", " << corner.y;
                }
                f.world.Frame();
            }
            EXPECT_NEAR(steepest, 12.0f, 0.5f) << "the effect's roll was in play";
        }
    }
}

// The same seen in pixels, for the stage-clear effect: at its snap onto the last fruit, killed in
// a corner by the ground, tilted and zoomed, no pixel of the frame is the camera's bare clear colour. The pictures are written to the build folder as
// effect-snap-<chapter>.png.
TEST(EffectBackdrop, TheSnapOntoTheGroundShowsNoVoid) {
    for (const Chapter chapter : kChapters) {
        SCOPED_TRACE(static_cast<int>(chapter));
        IngameFixture f(chapter);
        engine::SceneObject& focus = f.world.CreateObject("Focus");
        focus.GetTransform().SetPosition({kFoci[0].x, kFoci[0].y, 0.0f});
        std::unique_ptr<engine::SdlRenderer> screen = engine::SdlRenderer::CreateHeadless(540, 960);
        f.world.AddSystem<engine::RenderSystem>(f.world, *screen);
        f.Run().StartRoutine(f.Run().Cor_StageClearEffect(&focus));
        f.world.RunFrames(2);
        ASSERT_NEAR(engine::Camera::Main(f.world)->GetTransform().Rotation(), 12.0f, 1e-3f);
        const engine::Color voidColor = engine::Camera::Main(f.world)->backgroundColor;
        const engine::PixelBuffer pixels = screen->ReadPixels();
        EXPECT_TRUE(screen->SavePng(std::string(SLASHFALL_BINARY_DIR) + "/effect-snap-" +
                                    std::to_string(static_cast<int>(chapter)) + ".png"));
        int bare = 0;
        for (int y = 0; y < pixels.Height(); y += 4) {
            for (int x = 0; x < pixels.Width(); x += 4) {
                const engine::Color c = pixels.At(x, y);
                bare += std::abs(c.r - voidColor.r) + std::abs(c.g - voidColor.g) + std::abs(c.b - voidColor.b) < 0.01f;
            }
        }
        EXPECT_EQ(bare, 0);
    }
}

}  // namespace
}  // namespace game
