/*
 * Feeds hand-made SDL events to an SdlInputSource and reads the result from an InputState. Events
 * gather in the source through OnSdlEvent until InputState::Sample takes them as one frame, so a
 * test feeds first, samples next and checks last. The fixture passes events straight to the
 * source; the windowed test sends them through SDL's queue, so that the renderer's letterboxing
 * takes part.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/input/InputState.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

// Window 400 x 300: SDL's y grows downwards, the input layer's upwards.
class SdlInputSourceTest : public ::testing::Test {
protected:
    // Both members are already built when this body runs, so the state can be given the source
    // here. They share it: the tests feed it while the state samples it.
    SdlInputSourceTest() { input.SetSource(source); }

    void Feed(const SDL_Event& event) { source->OnSdlEvent(event); }

    // A `which` of 0 stands for an ordinary mouse. SDL_TOUCH_MOUSEID marks the mouse events that
    // SDL makes up from a touch.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        return event;
    }
    static SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
        return event;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
    // mouse: x = 0.25 is pixel 100 of 400.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    // SDL sets `repeat` to nonzero for the key-down events it sends while a key stays held.
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        return event;
    }

    std::shared_ptr<SdlInputSource> source = std::make_shared<SdlInputSource>(400, 300);
    InputState input;
};

TEST_F(SdlInputSourceTest, TheMouseIsThePointerWithYUp) {
    Feed(MouseMotion(10, 20));
    input.Sample(0.0);
    EXPECT_EQ(input.PointerPosition().x, 10.0f);
    // Flipped against the height: 300 - 20 = 280.
    EXPECT_EQ(input.PointerPosition().y, 280.0f);

    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 100));
    // Two buttons in one frame: the later one must not hide the press of the first.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 50, 100));
    input.Sample(0.0);
    EXPECT_TRUE(input.WasPointerPressedThisFrame());
    EXPECT_TRUE(input.WasButtonPressedThisFrame(PointerButton::Middle));
    EXPECT_EQ(input.PointerPosition().y, 200.0f);

    Feed(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 100));
    input.Sample(0.0);
    EXPECT_TRUE(input.WasPointerReleasedThisFrame());
    // Releasing the left button leaves the middle one held, so the buttons are tracked apart.
    EXPECT_TRUE(input.IsButtonHeld(PointerButton::Middle));
}

TEST_F(SdlInputSourceTest, TheFirstFingerIsThePointerAndSdlsMouseCopyOfItIsIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f));
    // The copy of the first finger lies at the same place, 0.25 * 400 = 100 and 0.5 * 300 = 150,
    // as SDL would send it.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 150, SDL_TOUCH_MOUSEID));
    // A second finger is listed as a touch, at x = 0.9 * 400 = 360, but does not move the pointer
    // from (100, 150).
    Feed(Finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f));
    input.Sample(0.0);
    EXPECT_TRUE(input.WasPointerPressedThisFrame());
    EXPECT_EQ(input.PointerPosition().x, 100.0f);
    EXPECT_EQ(input.PointerPosition().y, 150.0f);
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[1].position.x, 360.0f);

    // Moving and lifting the second finger must neither move nor release the pointer, which
    // belongs to finger 11 until that one is lifted.
    Feed(Finger(SDL_FINGERMOTION, 12, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERUP, 12, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERMOTION, 11, 0.5f, 0.0f));
    // If this copy were heeded, the pointer would end at x = 0 instead of the finger's 0.5 * 400 =
    // 200.
    Feed(MouseMotion(0, 0, SDL_TOUCH_MOUSEID));
    input.Sample(0.0);
    EXPECT_TRUE(input.IsPointerPressed());
    EXPECT_FALSE(input.WasPointerReleasedThisFrame());
    EXPECT_EQ(input.PointerPosition().x, 200.0f);
    EXPECT_EQ(input.PointerPosition().y, 300.0f);

    Feed(Finger(SDL_FINGERUP, 11, 0.5f, 1.0f));
    input.Sample(0.0);
    EXPECT_TRUE(input.WasPointerReleasedThisFrame());
    // The lift carries a position too: y = 1.0 is the window's bottom edge, which is 0 with y
    // upwards.
    EXPECT_EQ(input.PointerPosition().y, 0.0f);

    // With no finger left, the next one to touch becomes the pointer.
    Feed(Finger(SDL_FINGERDOWN, 13, 0.0f, 0.0f));
    input.Sample(0.0);
    EXPECT_TRUE(input.WasPointerPressedThisFrame());
}

TEST_F(SdlInputSourceTest, MapsTheKeysTheGameReadsAndSkipsRepeats) {
    const struct {
        SDL_Keycode code;
        Key key;
    } keys[] = {
        {SDLK_ESCAPE, Key::Escape},       {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_BACKQUOTE, Key::Backquote}, {SDLK_LCTRL, Key::LeftCtrl}, {SDLK_RCTRL, Key::RightCtrl},
        {SDLK_a, Key::A},                 {SDLK_m, Key::M},            {SDLK_z, Key::Z},
    };
    for (const auto& entry : keys) {
        SCOPED_TRACE(entry.code);
        Feed(KeyEvent(SDL_KEYDOWN, entry.code));
        input.Sample(0.0);
        EXPECT_TRUE(input.WasKeyPressedThisFrame(entry.key));

        // A repeat must not count as a new press, yet the key has to stay held.
        Feed(KeyEvent(SDL_KEYDOWN, entry.code, 1));
        input.Sample(0.0);
        EXPECT_FALSE(input.WasKeyPressedThisFrame(entry.key));
        EXPECT_TRUE(input.IsKeyHeld(entry.key));

        Feed(KeyEvent(SDL_KEYUP, entry.code));
        input.Sample(0.0);
        EXPECT_FALSE(input.IsKeyHeld(entry.key));
    }
}

TEST_F(SdlInputSourceTest, TypedTextIsGatheredForItsFrameOnly) {
    SDL_Event typed{};
    typed.text.type = SDL_TEXTINPUT;
    for (const char* piece : {"닌", "a😀"}) {
        // The event holds the text in a fixed array, so snprintf bounds the copy and ends it with
        // a zero. The same event serves both pieces, so the source has to keep its own copy of the
        // first.
        std::snprintf(typed.text.text, sizeof typed.text.text, "%s", piece);
        Feed(typed);
    }
    input.Sample(0.0);
    EXPECT_EQ(input.TypedText(), "닌a😀");

    // A sample without new events must empty the text, or a text field would take the same letters
    // again.
    input.Sample(0.0);
    EXPECT_EQ(input.TypedText(), "");
}

TEST_F(SdlInputSourceTest, TheWheelFollowsTheUsersDirection) {
    SDL_Event wheel{};
    wheel.wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    Feed(wheel);
    // SDL reports the opposite sign when the direction is flipped, so this 0.5 counts as -0.5. The
    // frame's sum is 1.5 - 0.5 = 1.0; ignoring the direction would give 2.0.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.preciseY = 0.5f;
    Feed(wheel);
    input.Sample(0.0);

    EXPECT_EQ(input.WheelDelta().y, 1.0f);
}

TEST_F(SdlInputSourceTest, FocusChangesArePauseAndResumeAndResizesKeepTheField) {
    Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // SDL already gives positions in the renderer's field, whatever the window's size.
    Feed(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    Feed(MouseMotion(0, 100));
    input.Sample(0.0);

    // Both changes fall into one frame and are kept in order. Keeping just the last state would
    // lose the pause.
    EXPECT_EQ(input.AppPauseChanges(), (std::vector<bool>{true, false}));
    // Still 300 - 100 = 200. Taking the new height of 600 would give 500.
    EXPECT_EQ(input.PointerPosition().y, 200.0f);
}

TEST(SdlInputSourceWindowed, PositionsAreFieldPixelsInAWiderLetterboxedWindow) {
    // The 540 × 960 field sits between bars 230 window pixels wide.
    auto renderer = test::DummyWindow(1000, 960, 540, 960);
    auto source = std::make_shared<SdlInputSource>(renderer->Width(), renderer->Height());
    InputState input;
    input.SetSource(source);

    SDL_Event press{};
    press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // The renderer converts mouse events of its own window, which it knows by this ID.
    press.button.windowID = SDL_GetWindowID(renderer->Window());
    // The left bar is (1000 - 540) / 2 = 230 wide, so this is x = 100 in the field. The y of 660
    // from the top is 960 - 660 = 300 from the bottom.
    press.button.x = 230 + 100;
    press.button.y = 960 - 300;
    SDL_Event finger{};
    finger.tfinger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 1;
    finger.tfinger.windowID = press.button.windowID;
    // The middle of the window is the middle of the field, as the bars are equally wide: 0.5 * 540
    // = 270. The y becomes (1 - 0.25) * 960 = 720.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    // Drops what opening the window left in the queue, before the two test events go in.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_PushEvent(&press);
    SDL_PushEvent(&finger);
    std::vector<Vector2> positions;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        source->OnSdlEvent(event);
        // Sampling after each event keeps the mouse's position from being replaced by the finger's
        // before it is noted.
        input.Sample(0.0);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            positions.push_back(input.PointerPosition());
        } else if (event.type == SDL_FINGERDOWN && !input.Touches().empty()) {
            positions.push_back(input.Touches().front().position);
        }
    }
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0], Vector2(100, 300)) << "the mouse";
    EXPECT_NEAR(positions[1].x, 270.0f, 0.01f) << "the finger";
    EXPECT_NEAR(positions[1].y, 720.0f, 0.01f) << "the finger";
}

}  // namespace
}  // namespace engine
