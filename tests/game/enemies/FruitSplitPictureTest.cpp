#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/enemies/FruitFixture.h"

namespace game {
namespace {

// How much the pieces add to a pixel of the picture: the largest channel difference.
float Added(const engine::PixelBuffer& with, const engine::PixelBuffer& without, engine::Vector2 pixel) {
    const int x = static_cast<int>(pixel.x);
    const int y = with.Height() - 1 - static_cast<int>(pixel.y);
    const engine::Color a = with.At(x, y);
    const engine::Color b = without.At(x, y);
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// An apple cut once, diagonally through its middle, a moment after its death: the two halves
// have jumped apart, each showing its own side of the blade's line. The picture is written to
// the build folder as fruit-split.png.
TEST(FruitSplitPicture, TheHalvesOfAKilledFruitPartAlongItsCut) {
    FruitFixture f;
    std::unique_ptr<engine::SdlRenderer> screen = engine::SdlRenderer::CreateHeadless(540, 960);
    f.world.AddSystem<engine::RenderSystem>(f.world, *screen);
    engine::Random::Seed(7);

    Enemy& apple = f.Spawn(EnemyType::Apple, 0.0f, 0.5f);
    apple.randomizeRotationOnEnable = false;
    apple.rotationSpeed = 0.0f;
    apple.GetTransform().SetRotation(0.0f);
    f.world.Frame();
    const engine::Vector2 blade = engine::Vector2{1.0f, 1.0f}.Normalized();
    apple.RegisterCut({0.0f, 0.0f}, blade);
    apple.TakeDamage(100.0f, apple.GetTransform().Position(), 135.0f, false, 0.0f);
    ASSERT_EQ(f.Pieces(), 2);
    f.RunScaledSeconds(0.3);

    // Hold everything still, then draw the screen with the halves and without them.
    engine::Time::SetTimeScale(0.0f);
    std::vector<engine::SpriteRenderer*> halves;
    for (const char* name : {"Cut_0", "Cut_1"}) {
        halves.push_back(f.Find(name).GetComponent<engine::SpriteRenderer>());
    }
    f.world.Frame();
    const engine::PixelBuffer with = screen->ReadPixels();
    ASSERT_TRUE(screen->SavePng(std::string(SLASHFALL_BINARY_DIR) + "/fruit-split.png"));
    // Each half alone too: the pieces tumble, so one may turn over where the other's cut side was.
    std::vector<engine::PixelBuffer> alone;
    for (engine::SpriteRenderer* shown : halves) {
        for (engine::SpriteRenderer* half : halves) {
            half->GetObject().SetActive(half == shown);
        }
        f.world.Frame();
        alone.push_back(screen->ReadPixels());
    }
    for (engine::SpriteRenderer* half : halves) {
        half->GetObject().SetActive(false);
    }
    f.world.Frame();
    const engine::PixelBuffer without = screen->ReadPixels();

    const engine::Camera& camera = *engine::Camera::Main(f.world);
    const auto pixel = [&](engine::Vector2 world) {
        const engine::Vector3 at = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
        return engine::Vector2{at.x, at.y};
    };
    std::vector<engine::Vector2> centres;
    for (std::size_t i = 0; i < halves.size(); ++i) {
        const engine::Transform& placement = halves[i]->GetTransform();
        const engine::Vector2 centre = placement.Position().XY();
        const engine::Vector4 keep = halves[i]->PropertyVector("_CutDir0", {});
        const engine::Vector2 into = placement.TransformDirection({keep.x, keep.y, 0.0f}).XY();
        centres.push_back(centre);
        EXPECT_GT(Added(alone[i], without, pixel(centre + into * 0.25f)), 0.3f) << "the half shows its own side";
        EXPECT_LT(Added(alone[i], without, pixel(centre - into * 0.15f)), 0.05f) << "and nothing of the other";
    }
    const engine::Vector2 across{-blade.y, blade.x};
    ASSERT_GT(std::abs(engine::Vector2::Dot(centres[1] - centres[0], across)), 0.1f) << "the halves have parted";
    EXPECT_LT(Added(with, without, pixel((centres[0] + centres[1]) * 0.5f)), 0.05f) << "a gap along the cut";
}

}  // namespace
}  // namespace game
