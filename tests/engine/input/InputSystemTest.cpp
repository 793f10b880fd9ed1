/*
 * Runs a World on a simulated clock to check when input reaches components. InputSystem samples a
 * source whose events depend on the time, and a Watcher component takes notes as its callbacks
 * run. The order of those notes shows which frame saw an event.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine {
namespace {

// Reports a focus loss in the first frame sampled at 0.04 s or later.
class FocusSource : public IInputSource {
public:
    void Poll(double realTime, std::vector<InputEvent>& events) override {
        // The flag makes the loss a single event, though later frames are past 0.04 s as well.
        if (!sent && realTime >= 0.04) {
            events.push_back(InputEvent::Pause(true));
            sent = true;
        }
    }
    bool sent = false;
};

// Writes down, every frame, what the game would see of the pointer and the focus.
class Watcher : public Component {
public:
    void OnFrame() override {
        const InputState& input = GetWorld().GetSystem<InputSystem>()->State();
        pressedFrames.push_back(input.WasPointerPressedThisFrame());
    }
    // The number of frames noted so far dates the pause: 2 means that it came before the third
    // OnFrame.
    void OnAppPause(bool paused) override { pauses.push_back({paused, pressedFrames.size()}); }

    std::vector<bool> pressedFrames;
    std::vector<std::pair<bool, std::size_t>> pauses;
};

TEST(InputSystemTest, TheFrameSeesInputSampledAtItsOwnRealTime) {
    World world(std::make_unique<SimulatedClock>(1.0 / 60.0));
    auto script = std::make_shared<ScriptedInputSource>();
    script->Press(0.04, {10, 10});
    world.AddSystem<InputSystem>(world).State().SetSource(script);
    Watcher* watcher = world.CreateObject("watcher").AddComponent<Watcher>();

    world.RunFrames(4);

    // The frames run at about 0.017, 0.033, 0.050 and 0.067 s, so the third is the first one at or
    // past the press at 0.04 s.
    EXPECT_EQ(watcher->pressedFrames, (std::vector<bool>{false, false, true, false}));
}

TEST(InputSystemTest, AFocusLossReachesTheComponentsBeforeTheFramesCallbacks) {
    World world(std::make_unique<SimulatedClock>(1.0 / 60.0));
    world.AddSystem<InputSystem>(world).State().SetSource(std::make_shared<FocusSource>());
    Watcher* watcher = world.CreateObject("watcher").AddComponent<Watcher>();

    world.RunFrames(4);

    ASSERT_EQ(watcher->pauses.size(), 1u);
    EXPECT_TRUE(watcher->pauses[0].first);
    EXPECT_EQ(watcher->pauses[0].second, 2u);
}

}  // namespace
}  // namespace engine
