/*
 * Feeds made-up input events to the input state and checks what it reports frame by frame. Each
 * sample polls the source once and folds the events it gets into the state. Held buttons, held
 * keys and the pointer position last until an event changes them, while edges, pointer steps,
 * wheel turns and pause changes belong to one sample. Most tests queue events by hand through a
 * fixture; the later ones use the scripted source, which releases events by time.
 */
#include "engine/input/InputState.h"

#include "engine/input/ScriptedInputSource.h"
#include "engine/io/JsonError.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {
namespace {

// Hands out the events queued for the next sample.
class QueueSource : public IInputSource {
public:
    // Appends to the list it is given and then empties its own queue, so an event is delivered
    // once and a following sample without new events sees a quiet frame. The time is ignored.
    void Poll(double, std::vector<InputEvent>& events) override {
        events.insert(events.end(), next.begin(), next.end());
        next.clear();
    }
    std::vector<InputEvent> next;
};

class InputStateTest : public ::testing::Test {
protected:
    // Both members are already built when this body runs. The fixture keeps its own pointer to the
    // source so that it can fill the queue later.
    InputStateTest() { input.SetSource(source); }

    // One call is one frame. The time can stay at 0 because the queue source does not look at it.
    void Frame(std::vector<InputEvent> events) {
        source->next = std::move(events);
        input.Sample(0.0);
    }

    static InputEvent Down(PointerButton button, Vector2 at) {
        return InputEvent::Button(InputEvent::Type::ButtonDown, button, at);
    }
    static InputEvent Up(PointerButton button, Vector2 at) {
        return InputEvent::Button(InputEvent::Type::ButtonUp, button, at);
    }

    std::shared_ptr<QueueSource> source = std::make_shared<QueueSource>();
    InputState input;
};

// The rows run on one input state, so each starts from what the row before left behind, and their
// order matters. The pressed flag is the state at the end of the frame, while the two edge flags
// tell whether a press or release happened anywhere within it. The position is that of the last
// event and stays put in a frame without events.
TEST_F(InputStateTest, PointerFlagsFollowThePressFrameByFrame) {
    const struct {
        std::vector<InputEvent> events;
        bool pressed, pressedThisFrame, releasedThisFrame;
        Vector2 position;
    } frames[] = {
        {{InputEvent::Move({5, 5})}, false, false, false, {5, 5}},
        {{Down(PointerButton::Left, {10, 20})}, true, true, false, {10, 20}},
        {{}, true, false, false, {10, 20}},
        {{InputEvent::Move({30, 40}), InputEvent::Move({35, 45})}, true, false, false, {35, 45}},
        {{Up(PointerButton::Left, {36, 46})}, false, false, true, {36, 46}},
        {{}, false, false, false, {36, 46}},
        // A tap inside one frame shows both edges and ends released.
        {{Down(PointerButton::Left, {1, 1}), Up(PointerButton::Left, {2, 2})}, false, true, true, {2, 2}},
        // Up then down again within one frame: both edges, and held.
        {{Down(PointerButton::Left, {1, 1})}, true, true, false, {1, 1}},
        {{Up(PointerButton::Left, {1, 1}), Down(PointerButton::Left, {3, 3})}, true, true, true, {3, 3}},
    };
    int index = 0;
    for (const auto& frame : frames) {
        // Names the failing row by its index, counted from 0.
        SCOPED_TRACE(index++);
        Frame(frame.events);
        EXPECT_EQ(input.IsPointerPressed(), frame.pressed);
        EXPECT_EQ(input.WasPointerPressedThisFrame(), frame.pressedThisFrame);
        EXPECT_EQ(input.WasPointerReleasedThisFrame(), frame.releasedThisFrame);
        EXPECT_EQ(input.PointerPosition().x, frame.position.x);
        EXPECT_EQ(input.PointerPosition().y, frame.position.y);
    }
}

// Eight events go in and six steps come out: the right button and the second left press at (6, 6)
// are left out. Moves are not merged, so (3, 3) and (4, 4) are separate steps. Each expected row
// holds the kind, the x position and whether the button is down after that step.
TEST_F(InputStateTest, PointerStepsListEveryChangeOfTheFrameInOrder) {
    using Kind = PointerStep::Kind;
    Frame({InputEvent::Move({1, 1}), Down(PointerButton::Left, {2, 2}), Down(PointerButton::Right, {2, 2}),
           InputEvent::Move({3, 3}), InputEvent::Move({4, 4}), Up(PointerButton::Left, {4, 4}),
           Down(PointerButton::Left, {5, 5}), Down(PointerButton::Left, {6, 6})});
    const std::vector<std::tuple<Kind, float, bool>> expected = {
        {Kind::Move, 1.0f, false}, {Kind::Press, 2.0f, true}, {Kind::Move, 3.0f, true},
        {Kind::Move, 4.0f, true},  {Kind::Release, 4.0f, false}, {Kind::Press, 5.0f, true},
    };
    // ASSERT ends the test on a wrong count, before the loop would index past the end of the list.
    ASSERT_EQ(input.PointerSteps().size(), expected.size()) << "other buttons and a repeated press are no steps";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(input.PointerSteps()[i].kind, std::get<0>(expected[i]));
        EXPECT_EQ(input.PointerSteps()[i].position.x, std::get<1>(expected[i]));
        EXPECT_EQ(input.PointerSteps()[i].held, std::get<2>(expected[i]));
    }
    Frame({});
    EXPECT_TRUE(input.PointerSteps().empty()) << "steps belong to their frame";
    // The steps are gone in the quiet frame, but the press itself lasts, since no release came
    // after the one at (5, 5).
    EXPECT_TRUE(input.IsPointerPressed());
}

// The pointer press follows the left button, so holding the middle one leaves it unset. Letting go
// of the right button, which was not down, must not count as a release or disturb the held middle
// one.
TEST_F(InputStateTest, ButtonsAreIndependentOfThePressButton) {
    Frame({Down(PointerButton::Middle, {0, 0})});
    EXPECT_TRUE(input.WasButtonPressedThisFrame(PointerButton::Middle));
    EXPECT_TRUE(input.IsButtonHeld(PointerButton::Middle));
    EXPECT_FALSE(input.IsPointerPressed());

    Frame({Up(PointerButton::Right, {0, 0})});
    EXPECT_TRUE(input.IsButtonHeld(PointerButton::Middle));
    EXPECT_FALSE(input.WasButtonReleasedThisFrame(PointerButton::Right));
}

// Escape goes down and up within one frame. It must still count as pressed in that frame, though
// it is no longer held at the end, or a quick tap would be lost.
TEST_F(InputStateTest, KeysAreHeldUntilReleasedAndPressedOnlyInTheirFrame) {
    using Type = InputEvent::Type;
    Frame({InputEvent::KeyChange(Type::KeyDown, Key::LeftCtrl), InputEvent::KeyChange(Type::KeyDown, Key::Escape),
           InputEvent::KeyChange(Type::KeyUp, Key::Escape)});
    EXPECT_TRUE(input.IsKeyHeld(Key::LeftCtrl));
    EXPECT_TRUE(input.WasKeyPressedThisFrame(Key::LeftCtrl));
    EXPECT_TRUE(input.WasKeyPressedThisFrame(Key::Escape));
    EXPECT_FALSE(input.IsKeyHeld(Key::Escape));
    EXPECT_FALSE(input.WasKeyPressedThisFrame(Key::Delete));

    Frame({});
    EXPECT_TRUE(input.IsKeyHeld(Key::LeftCtrl));
    EXPECT_FALSE(input.WasKeyPressedThisFrame(Key::LeftCtrl));
    EXPECT_FALSE(input.WasKeyPressedThisFrame(Key::Escape));
}

TEST_F(InputStateTest, TheWheelSumsOneFrameAndThenRestsAtZero) {
    // The turns add up per axis: x is 0 + 0.5 and y is 1 + 2. These values are exact in a float,
    // so they can be compared for equality.
    Frame({InputEvent::WheelTurn({0, 1}), InputEvent::WheelTurn({0.5f, 2})});
    EXPECT_EQ(input.WheelDelta().x, 0.5f);
    EXPECT_EQ(input.WheelDelta().y, 3.0f);

    Frame({});
    EXPECT_EQ(input.WheelDelta().y, 0.0f);
}

// A finger's phase is set anew each frame: Began, then Moved or Stationary, then Ended. A finger
// that lands and moves in the same frame stays Began but takes the later position, here x = 3.
TEST_F(InputStateTest, TouchesGoThroughTheirPhases) {
    using Type = InputEvent::Type;
    Frame({InputEvent::Finger(Type::TouchDown, 7, {1, 1}), InputEvent::Finger(Type::TouchDown, 8, {2, 2}),
           InputEvent::Finger(Type::TouchMove, 7, {3, 3})});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position.x, 3.0f);

    // Finger 7 has no event in this frame and so turns Stationary, although it moved in the frame
    // before.
    Frame({InputEvent::Finger(Type::TouchMove, 8, {4, 4})});
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Moved);

    // A lifted finger stays in the list for this frame, with its last position, so that the
    // release can be seen. The move of finger 99, which was not put down, must not add a touch.
    Frame({InputEvent::Finger(Type::TouchUp, 7, {5, 5}), InputEvent::Finger(Type::TouchMove, 99, {0, 0})});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].position.x, 5.0f);

    // The same finger id may touch again at once; the ended one is gone a frame later.
    Frame({InputEvent::Finger(Type::TouchDown, 7, {6, 6})});
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].id, 8);
    EXPECT_EQ(input.Touches()[1].id, 7);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
}

TEST_F(InputStateTest, FocusChangesAreListedForTheirFrameOnly) {
    // Both changes fall into one frame and cancel out, so a single flag would miss them. The list
    // keeps them in order.
    Frame({InputEvent::Pause(true), InputEvent::Pause(false)});
    EXPECT_EQ(input.AppPauseChanges(), (std::vector<bool>{true, false}));

    Frame({});
    EXPECT_TRUE(input.AppPauseChanges().empty());
}

// Sampling without a source must work and leave the state at rest.
TEST(InputStateWithoutSourceTest, HasNoPointerAndNoInput) {
    InputState input;
    input.Sample(1.0);

    EXPECT_FALSE(input.HasPointer());
    EXPECT_FALSE(input.IsPointerPressed());
}

// A frame takes the events whose time has come, including one at exactly the frame's time, as with
// 0.10. The frame at 0.30 takes both moves, from 0.20 and 0.25, and ends at the later x of 500.
// The release at 0.50 waits for the frame at 0.60.
TEST(ScriptedInputSourceTest, ReplaysEventsAtTheFirstFrameAtOrAfterTheirTime) {
    auto script = std::make_shared<ScriptedInputSource>(ScriptedInputSource::FromJson(R"({"events": [
        {"time": 0.10, "type": "press", "x": 100, "y": 900},
        {"time": 0.20, "type": "move", "x": 300, "y": 900},
        {"time": 0.25, "type": "move", "x": 500, "y": 880},
        {"time": 0.50, "type": "release", "x": 520, "y": 870}
    ]})"));
    InputState input;
    input.SetSource(script);

    const struct {
        double time;
        bool pressed, pressedThisFrame, releasedThisFrame;
        float x;
    } frames[] = {
        {0.05, false, false, false, 0},   {0.10, true, true, false, 100},  {0.15, true, false, false, 100},
        {0.30, true, false, false, 500},  {0.45, true, false, false, 500}, {0.60, false, false, true, 520},
        {0.70, false, false, false, 520},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.time);
        input.Sample(frame.time);
        EXPECT_EQ(input.IsPointerPressed(), frame.pressed);
        EXPECT_EQ(input.WasPointerPressedThisFrame(), frame.pressedThisFrame);
        EXPECT_EQ(input.WasPointerReleasedThisFrame(), frame.releasedThisFrame);
        EXPECT_EQ(input.PointerPosition().x, frame.x);
    }
}

// The release is pushed first but is due last. Press and move share the time 1.0, and must come
// out in the order they were pushed, or the move would arrive before its press.
TEST(ScriptedInputSourceTest, PushedEventsAreSortedByTimeAndKeepTheirOrderWithinATime) {
    ScriptedInputSource script;
    script.Release(2.0, {9, 9});
    script.Press(1.0, {1, 1});
    script.Move(1.0, {2, 2});

    std::vector<InputEvent> events;
    script.Poll(1.5, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::ButtonDown);
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);

    // Poll adds to the list, so it is emptied first. A second poll at the same time must bring
    // nothing, because an event is handed out once.
    events.clear();
    script.Poll(1.5, events);
    EXPECT_TRUE(events.empty());
    script.Poll(2.0, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::ButtonUp);
}

// The scripts fail in different ways: an unknown event type, a time given as text, events that are
// not a list, and text that is not JSON. A caller can catch one exception type for both bad syntax
// and bad content.
TEST(ScriptedInputSourceTest, ABadScriptIsAnError) {
    const char* scripts[] = {
        R"({"events": [{"time": 1, "type": "tap", "x": 0, "y": 0}]})",
        R"({"events": [{"time": "soon", "type": "press"}]})",
        R"({"events": {"time": 1}})",
        "not json",
    };
    for (const char* text : scripts) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ScriptedInputSource::FromJson(text), JsonError);
    }
}

}  // namespace
}  // namespace engine
