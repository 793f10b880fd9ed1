#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Key.h"
#include "engine/input/PointerButton.h"
#include "engine/input/PointerStep.h"
#include "engine/input/Touch.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// This frame's input: pointer, touches, wheel, keys, typed text and focus changes, as one source reported
/// them up to the frame's sample. Every position is in screen pixels, origin at the bottom left,
/// y up; turning it into world or canvas points is the camera's and the canvas's job.
class InputState {
public:
    /// The source to sample; none means no pointer and no input at all.
    void SetSource(std::shared_ptr<IInputSource> source);

    /// Starts a frame: clears the per-frame flags, then applies every event that the source has
    /// due by `realTime` (real seconds since start). Called once per frame, before physics.
    void Sample(double realTime);

    /// Whether a pointer device exists (a source is set).
    bool HasPointer() const { return source != nullptr; }
    /// The pointer's press button (the left mouse button or the primary touch) is down.
    bool IsPointerPressed() const { return IsButtonHeld(PointerButton::Left); }
    bool WasPointerPressedThisFrame() const { return WasButtonPressedThisFrame(PointerButton::Left); }
    bool WasPointerReleasedThisFrame() const { return WasButtonReleasedThisFrame(PointerButton::Left); }
    /// The pointer's last known position; it stays where it was while nothing moves it.
    Vector2 PointerPosition() const { return pointerPosition; }
    /// Every press, move and release of the pointer's press button during this frame, in the
    /// order they happened; the flags above only sum them up.
    const std::vector<PointerStep>& PointerSteps() const { return pointerSteps; }

    bool IsButtonHeld(PointerButton button) const { return Button(button).held; }
    /// True when the button went down during this frame, even if it went up again.
    bool WasButtonPressedThisFrame(PointerButton button) const { return Button(button).pressed; }
    bool WasButtonReleasedThisFrame(PointerButton button) const { return Button(button).released; }

    /// Fingers on the screen this frame, in the order they touched; a finger that left during
    /// the frame is listed once more, as Ended.
    const std::vector<Touch>& Touches() const { return touches; }

    /// The wheel's turn during this frame (y > 0: away from the user).
    Vector2 WheelDelta() const { return wheel; }

    bool IsKeyHeld(Key key) const { return keys[static_cast<int>(key)].held; }
    /// True when the key went down during this frame, even if it went up again.
    bool WasKeyPressedThisFrame(Key key) const { return keys[static_cast<int>(key)].pressed; }

    /// The text typed during this frame (UTF-8), in the order it was typed.
    const std::string& TypedText() const { return typed; }

    /// This frame's focus changes in order: true when the app lost the focus (pause), false when
    /// it came back (resume). The frame forwards them to the components' app-pause callback.
    const std::vector<bool>& AppPauseChanges() const { return pauseChanges; }

private:
    struct Switch {
        bool held = false;
        bool pressed = false;
        bool released = false;

        void Set(bool down) {
            pressed = pressed || (down && !held);
            released = released || (!down && held);
            held = down;
        }
    };

    const Switch& Button(PointerButton button) const { return buttons[static_cast<int>(button)]; }
    void StartFrame();
    void Apply(const InputEvent& event);
    void ApplyTouch(const InputEvent& event);
    void ApplyPointerButton(const InputEvent& event);

    std::shared_ptr<IInputSource> source;
    std::vector<InputEvent> events;
    std::array<Switch, PointerButtonCount> buttons{};
    std::array<Switch, KeyCount> keys{};
    Vector2 pointerPosition;
    std::vector<PointerStep> pointerSteps;
    std::vector<Touch> touches;
    Vector2 wheel;
    std::vector<bool> pauseChanges;
    std::string typed;
};

}  // namespace engine
