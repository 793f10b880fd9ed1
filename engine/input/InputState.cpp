/*
 * Turns a batch of source events into the state that game code reads for one frame. Sampling first
 * resets what belongs to the last frame, then polls the source into a reused buffer and applies
 * the events in order. Held flags, the pointer position and live touches carry over between
 * frames, so later events build on what earlier ones left.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputState::SetSource(std::shared_ptr<IInputSource> source_) { source = std::move(source_); }

void InputState::Sample(double realTime) {
    StartFrame();
    // Without a source the per-frame data is already cleared, but held flags keep their last
    // value.
    if (source == nullptr) {
        return;
    }
    events.clear();
    source->Poll(realTime, events);
    for (const InputEvent& event : events) {
        Apply(event);
    }
}

void InputState::StartFrame() {
    for (Switch& button : buttons) {
        button.pressed = false;
        button.released = false;
    }
    for (Switch& key : keys) {
        key.pressed = false;
        key.released = false;
    }
    pointerSteps.clear();
    // Ended touches must go before the phases are reset; otherwise a lifted finger would turn
    // Stationary and stay in the list.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
    }
    wheel = Vector2::Zero();
    pauseChanges.clear();
    typed.clear();
}

void InputState::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::ButtonDown:
        case Type::ButtonUp:
            ApplyPointerButton(event);
            break;
        case Type::PointerMove:
            pointerPosition = event.position;
            // The held flag reflects the events applied so far: press, move, release within one
            // frame gives a move with held true.
            pointerSteps.push_back({PointerStep::Kind::Move, event.position, IsPointerPressed()});
            break;
        case Type::TouchDown:
        case Type::TouchMove:
        case Type::TouchUp:
            ApplyTouch(event);
            break;
        case Type::Wheel:
            wheel += event.scroll;
            break;
        case Type::KeyDown:
        case Type::KeyUp:
            keys[static_cast<int>(event.key)].Set(event.type == Type::KeyDown);
            break;
        case Type::AppPause:
            pauseChanges.push_back(event.paused);
            break;
        case Type::Text:
            typed += event.text;
            break;
    }
}

void InputState::ApplyPointerButton(const InputEvent& event) {
    Switch& button = buttons[static_cast<int>(event.button)];
    const bool wasHeld = button.held;
    const bool down = event.type == InputEvent::Type::ButtonDown;
    button.Set(down);
    pointerPosition = event.position;
    // Only a real change of the left button becomes a step, so a second down while held adds none,
    // though the position still follows it.
    if (event.button == PointerButton::Left && wasHeld != down) {
        pointerSteps.push_back({down ? PointerStep::Kind::Press : PointerStep::Kind::Release, event.position, down});
    }
}

void InputState::ApplyTouch(const InputEvent& event) {
    // Ended entries are skipped because an id may come back within the frame: down, up, down with
    // id 7 yields one Ended and one Began touch.
    const auto found = std::find_if(touches.begin(), touches.end(), [&](const Touch& touch) {
        return touch.id == event.touchId && touch.phase != TouchPhase::Ended;
    });
    if (event.type == InputEvent::Type::TouchDown) {
        if (found == touches.end()) {
            touches.push_back({event.touchId, event.position, TouchPhase::Began});
        }
        return;
    }
    if (found == touches.end()) {
        return;
    }
    found->position = event.position;
    if (event.type == InputEvent::Type::TouchUp) {
        found->phase = TouchPhase::Ended;
        return;
    }
    // A finger that lands and moves in one frame stays Began, so readers do not miss its start.
    if (found->phase != TouchPhase::Began) {
        found->phase = TouchPhase::Moved;
    }
}

}  // namespace engine
