#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "game/services/ObjectPool.h"
#include "game/services/WorldText.h"
#include "tests/game/enemies/FruitFixture.h"

namespace game {
namespace {

/// The field drawn headless, standing still, with damage numbers placed by hand.
class DrawnNumbers {
public:
    DrawnNumbers() {
        f.world.AddSystem<engine::RenderSystem>(f.world, *screen);
        engine::Time::SetTimeScale(0.0f);  // the numbers stay where they are put
    }
    ~DrawnNumbers() { engine::Time::SetTimeScale(1.0f); }

    engine::SceneObject& Show(const char* tag, const std::string& text, engine::Vector2 at) {
        engine::SceneObject& number = *ObjectPool::SpawnFromPool(tag, {at.x, at.y, 0.0f});
        number.GetComponent<WorldText>()->text = text;
        return number;
    }
    /// Pixels of the last frame drawn that pass `test`.
    int Count(const std::function<bool(engine::Color)>& test) {
        f.world.Frame();
        const engine::PixelBuffer pixels = screen->ReadPixels();
        int count = 0;
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                count += test(pixels.At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    FruitFixture f;
    std::unique_ptr<engine::SdlRenderer> screen = engine::SdlRenderer::CreateHeadless(540, 960);
};

bool Yellow(engine::Color c) { return c.r > 0.9f && c.g > 0.7f && c.b < 0.3f; }
bool Dark(engine::Color c) { return std::max({c.r, c.g, c.b}) < 0.25f; }

// A critical number on the light sky gets a dark edge, and one thrown past the top of the field
// still shows whole, moved in from the edge.
TEST(DamageNumberPicture, NumbersAreOutlinedAndShowWholeAtTheEdge) {
    DrawnNumbers d;
    const int darkBefore = d.Count(Dark);
    engine::SceneObject& number = d.Show("CriticalDamageText", "248", {0.8f, 3.0f});
    const int whole = d.Count(Yellow);
    ASSERT_GT(whole, 100);
    EXPECT_GT(d.Count(Dark) - darkBefore, whole / 4) << "an outline around the letters";

    for (const engine::Vector2 edge : {engine::Vector2{0.8f, 5.2f}, engine::Vector2{2.9f, 3.0f}}) {
        number.GetTransform().SetPosition({edge.x, edge.y, 0.0f});
        EXPECT_GT(d.Count(Yellow), whole * 9 / 10) << "at " << edge.x << ", " << edge.y;
    }

    // The three kinds together near the top, written to the build folder as damage-numbers.png.
    number.GetTransform().SetPosition({-1.6f, 4.9f, 0.0f});
    d.Show("DamageText", "31", {0.2f, 4.4f});
    d.Show("BlockText", "BLOCK", {1.6f, 3.9f});
    d.f.world.Frame();
    EXPECT_TRUE(d.screen->SavePng(std::string(SLASHFALL_BINARY_DIR) + "/damage-numbers.png"));
}

}  // namespace
}  // namespace game
