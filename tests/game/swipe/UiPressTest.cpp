/*
 * Feeds pointer presses into a world whose UI system is active and checks who gets them, a control
 * or the swipe. UiFinger finds a control by name, turns its centre into a screen point and runs
 * one frame after each press or release, so the game sees the two as separate steps. The tests
 * then read the outcome from the swipe state, the panels, the time scale and the fruit's cut
 * points.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

using engine::Vector2;

/// The in-game scene with its UI taking the pointer, as in the app: a finger that taps controls.
class UiFinger {
public:
    // f is fully built before this body runs, so the system joins a world that already exists.
    UiFinger() { f.game.world.AddSystem<engine::UiSystem>(f.game.world); }

    /// The screen point at the middle of a UI object.
    Vector2 On(const std::string& name) const {
        const auto& rect = *f.game.Find(name).GetComponent<engine::RectTransform>();
        return engine::Canvas::RootOf(rect.GetObject())->CanvasToScreenPoint(rect.CanvasRect().Center());
    }
    void Press(Vector2 screen) {
        f.pointer->Press(engine::Time::RealTimePrecise(), screen);
        f.game.world.Frame();
    }
    void Release(Vector2 screen) {
        f.pointer->Release(engine::Time::RealTimePrecise(), screen);
        f.game.world.Frame();
    }
    void Tap(const std::string& name) {
        Press(On(name));
        Release(On(name));
    }

    SwipeFixture f;
};

TEST(UiPress, ATapOnThePauseButtonIsTheButtonsAndTheGamesStaysPausedUntilContinue) {
    UiFinger finger;
    finger.Press(finger.On("PauseButton"));
    EXPECT_FALSE(finger.f.Swipe().IsSwiping()) << "the press belongs to the button";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(finger.f.game.Find("DimdImage").IsActiveSelf());
    finger.Release(finger.On("PauseButton"));
    EXPECT_TRUE(finger.f.game.Find("PausePanel").IsActiveSelf());

    // Real seconds are needed here, because scaled time stands still at a time scale of 0.
    finger.f.game.world.RunForRealSeconds(4.0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "no swipe's time limit ends the pause";
    EXPECT_TRUE(game::PerkManager::instance->isPerkPanel);

    finger.Tap("ContinueButton");
    EXPECT_FALSE(finger.f.game.Find("PausePanel").IsActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(finger.f.Swipe().IsSwiping());
    finger.f.game.world.RunForRealSeconds(4.0);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(UiPress, APressOnTheFieldStillSwipesAndADragFromAButtonCutsNothing) {
    UiFinger finger;
    game::Enemy& fruit = finger.f.Place(0, {0.0f, 0.4f});
    finger.f.Frames(1);
    finger.f.Stroke({{-1.2f, 0.0f}, {1.2f, 0.0f}});
    EXPECT_EQ(fruit.cutPoints.size(), 1u);

    finger.Press(finger.On("PauseButton"));
    finger.f.MoveTo({-1.2f, -2.0f});
    // The fruit is set 0.4 above the drag line, -1.6 against -2, the same offset it was placed at
    // for the stroke along y = 0 that cut it.
    fruit.GetTransform().SetPosition({0.0f, -1.6f, 0.0f});
    finger.f.Frames(3);
    finger.f.MoveTo({1.2f, -2.0f});
    finger.f.Release();
    EXPECT_EQ(fruit.cutPoints.size(), 1u) << "the drag belongs to the button it began on";
    EXPECT_FALSE(finger.f.Swipe().IsSwiping());
}

}  // namespace
