#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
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

// Every panel lies over the whole HUD, the skill widgets too: under the pause panel's dark veil
// each HUD widget shows at a fraction of its brightness.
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
        for (std::size_t i = 0; i < std::size(widgets); ++i) {
            EXPECT_LT(d.Brightness(widgets[i]), 0.4f * bare[i] + 0.02f) << widgets[i];
        }
        d.f.Find(panel).SetActive(false);
    }
}

}  // namespace
}  // namespace game
