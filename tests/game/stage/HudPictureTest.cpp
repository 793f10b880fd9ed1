#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

/// The in-game scene drawn headless, HUD and panels included.
class DrawnIngame {
public:
    DrawnIngame() {
        f.world.AddSystem<engine::RenderSystem>(f.world, *screen);
        f.world.AddSystem<engine::UiSystem>(f.world, screen.get());
    }

    /// The brightest channel of the pixel at the middle of a UI object, in the last frame drawn.
    float Brightness(const std::string& name) const {
        const auto& rect = *f.Find(name).GetComponent<engine::RectTransform>();
        const engine::Vector2 at =
            engine::Canvas::RootOf(rect.GetObject())->CanvasToScreenPoint(rect.CanvasRect().Center());
        const engine::PixelBuffer pixels = screen->ReadPixels();
        const engine::Color c = pixels.At(static_cast<int>(at.x), pixels.Height() - 1 - static_cast<int>(at.y));
        return std::max({c.r, c.g, c.b});
    }

    IngameFixture f;
    std::unique_ptr<engine::SdlRenderer> screen = engine::SdlRenderer::CreateHeadless(540, 960);
};

// Every panel lies over the whole HUD, the skill widgets too: under a panel's dark veil each HUD
// widget shows at a fraction of its brightness. The pictures are written to the build folder,
// named after the panels.
TEST(HudPicture, ThePanelsCoverTheWholeHud) {
    DrawnIngame d;
    d.f.Find("SkillGageMaxEffect").SetActive(true);
    const char* widgets[] = {"SkillImage", "SkillGageMaxEffect", "PauseButton"};
    for (const char* panel : {"PausePanel", "GameOverPanel", "GameClearPanel"}) {
        SCOPED_TRACE(panel);
        d.f.world.Frame();
        std::vector<float> bare;
        for (const char* widget : widgets) {
            bare.push_back(d.Brightness(widget));
        }
        d.f.Find(panel).SetActive(true);
        d.f.world.Frame();
        EXPECT_TRUE(d.screen->SavePng(std::string(SLASHFALL_BINARY_DIR) + "/" + panel + ".png"));
        for (std::size_t i = 0; i < std::size(widgets); ++i) {
            EXPECT_LT(d.Brightness(widgets[i]), 0.4f * bare[i] + 0.02f) << widgets[i];
        }
        d.f.Find(panel).SetActive(false);
    }
}

// No bare numbers: the gold counter has its coin and the alive count its fruit just left of
// them, and every line of the result panels its caption on its left.
TEST(HudPicture, EveryNumberHasItsIconOrCaptionOnItsLeft) {
    IngameFixture f;
    f.world.AddSystem<engine::UiSystem>(f.world).Layout();
    const auto rect = [&](engine::SceneObject& object) {
        return object.GetComponent<engine::RectTransform>()->CanvasRect();
    };
    const auto besideOnTheLeft = [&](engine::SceneObject& number, engine::SceneObject& companion) {
        const engine::Rect a = rect(number);
        const engine::Rect b = rect(companion);
        const bool sameLine = b.y < a.y + a.height && a.y < b.y + b.height;
        return sameLine && b.x < a.x && companion.IsActiveSelf();
    };
    for (const auto& [number, icon] : {std::pair{"GainedGoldText", "GoldUIPos"},
                                       std::pair{"AliveEnemiesText", "AliveEnemiesIcon"}}) {
        SCOPED_TRACE(number);
        engine::SceneObject& picture = f.Find(icon);
        EXPECT_NE(picture.GetComponent<engine::Image>()->sprite, nullptr);
        EXPECT_TRUE(besideOnTheLeft(f.Find(number), picture));
    }
    for (const char* panel : {"GameOverPanel", "GameClearPanel"}) {
        f.Find(panel).ForEachInTree([&](engine::SceneObject& line) {
            const std::string name = line.Name();
            if (!name.starts_with("Result") && name != "ClearGoldText") {
                return;
            }
            if (name.ends_with("Caption")) {
                return;
            }
            SCOPED_TRACE(std::string(panel) + " " + name);
            engine::SceneObject* caption = f.Find(panel).FindDescendant(name + "Caption");
            ASSERT_NE(caption, nullptr);
            EXPECT_FALSE(caption->GetComponent<engine::Text>()->text.empty());
            EXPECT_TRUE(besideOnTheLeft(line, *caption));
        });
    }
}

}  // namespace
}  // namespace game
