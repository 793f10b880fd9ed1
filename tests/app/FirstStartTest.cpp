#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/flow/TutorialManager.h"
#include "tests/engine/io/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Notes every step the tutorial enters, frame by frame, across the scene loads.
class StepWatch : public engine::Component {
public:
    void OnFrame() override {
        if (!game::TutorialManager::instance.IsAlive()) {
            return;
        }
        const int step = game::TutorialManager::instance->currentTutorialIndex;
        if (step >= 0 && (steps.empty() || steps.back() != step)) {
            steps.push_back(step);
        }
    }

    std::vector<int> steps;
};

// What a new player's finger does, in screen pixels from the bottom left and real seconds: the
// guide's two arrows and its okay button, a slash through each mini apple, the level-up's left
// card (no ally: a pet would shoot the coconut before its step), a double cut through the apple, a slash through the coconut, then pause and the menu.
std::string FirstStartScript() {
    std::ostringstream events;
    bool first = true;
    const auto add = [&](double time, const char* type, double x, double y) {
        events << (first ? "" : ",\n") << R"({"time": )" << time << R"(, "type": ")" << type << R"(", "x": )" << x
               << R"(, "y": )" << y << "}";
        first = false;
    };
    const auto tap = [&](double time, double x, double y) {
        add(time, "press", x, y);
        add(time + 0.05, "release", x, y);
    };
    // World points of the 10-unit-high field: 96 pixels a unit, the origin at the screen's middle.
    const auto stroke = [&](double time, std::vector<std::pair<double, double>> points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            add(time + 0.02 * static_cast<double>(i), i == 0 ? "press" : "move", 270 + points[i].first * 96,
                480 + points[i].second * 96);
        }
        add(time + 0.02 * static_cast<double>(points.size()), "release", 270 + points.back().first * 96,
            480 + points.back().second * 96);
    };
    tap(3.0, 435, 405);
    tap(3.4, 435, 405);
    tap(3.8, 270, 405);
    stroke(6.2, {{-2.2, 1.6}, {-0.2, 1.6}});
    stroke(9.0, {{1.2, -1.5}, {1.2, 2.5}});
    tap(11.6, 97, 460);
    stroke(12.8, {{-0.9, 3.5}, {0.9, 3.5}, {0.9, 2.9}, {-0.9, 2.9}});
    stroke(15.0, {{-0.9, 4.6}, {0.9, 4.6}});
    tap(17.6, 492, 853);
    tap(18.2, 270, 380);
    return R"({"events": [)" + events.str() + "]}";
}

TEST(FirstStart, APointerAloneTakesANewPlayerThroughTheTutorialStepsToTheMenu) {
    const TempFolder temp;
    const fs::path& folder = temp.Path();
    fs::create_directories(folder / "data");
    const fs::path script = folder / "script.json";
    std::ofstream(script) << FirstStartScript();

    AppOptions options;
    options.headless = true;
    options.seconds = 19.5;
    options.seed = 1;
    options.inputScript = script.string();
    options.dataDir = (folder / "data").string();
    App app(options);
    engine::SceneObject& watcher = app.GetWorld().CreateObject("StepWatch");
    app.GetWorld().KeepAcrossLoads(watcher);
    auto* watch = watcher.AddComponent<StepWatch>();
    ASSERT_EQ(app.Run(), 0);

    EXPECT_EQ(watch->steps, (std::vector<int>{0, 1, 2, 3, 4}));
    std::ifstream save(folder / "data" / "playerData.json");
    std::stringstream text;
    text << save.rdbuf();
    EXPECT_NE(text.str().find("\"isTutorialClear\": true"), std::string::npos);
    EXPECT_EQ(app.GetWorld().ActiveSceneName(), "02.Menu");
}

}  // namespace
