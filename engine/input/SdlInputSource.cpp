/*
 * Translates SDL events into the engine's input events and queues them until the next poll.
 * Positions are flipped from SDL's top-left origin to the bottom-left one on the way in. Mouse and
 * touch meet in the left pointer button: one finger at a time is the primary one and produces
 * button and move events beside its own touch events. The queue keeps arrival order, which the
 * frame state relies on.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL2/SDL_touch.h>

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    // SDL's letter codes are consecutive, as are the letters in Key, so the offset carries over:
    // SDLK_c is 2 past SDLK_a and gives Key::C. Reordering the letters in Key would break this.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_BACKQUOTE:
            return Key::Backquote;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        default:
            return std::nullopt;
    }
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(int fieldWidth, int fieldHeight) : width(fieldWidth), height(fieldHeight) {}

void SdlInputSource::OnSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also synthesise mouse events from touches; taking them would report a
            // primary finger's movement twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                queued.push_back(InputEvent::Move(
                    {static_cast<float>(event.motion.x), static_cast<float>(height - event.motion.y)}));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // With a flipped wheel direction SDL reports the opposite sign; negating it keeps
                // positive y meaning away from the user.
                const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                queued.push_back(InputEvent::WheelTurn({sign * event.wheel.preciseX, sign * event.wheel.preciseY}));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key);
            break;
        case SDL_TEXTINPUT:
            queued.push_back(InputEvent::Typed(event.text.text));
            break;
        case SDL_WINDOWEVENT:
            OnWindow(event.window);
            break;
        default:
            break;
    }
}

void SdlInputSource::OnMouseButton(const SDL_MouseButtonEvent& event) {
    const std::optional<PointerButton> button = ButtonOf(event.button);
    // Buttons without a PointerButton value, such as side buttons, are dropped here, as are clicks
    // made from touches.
    if (event.which == SDL_TOUCH_MOUSEID || !button) {
        return;
    }
    const auto type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::ButtonDown : InputEvent::Type::ButtonUp;
    queued.push_back(
        InputEvent::Button(type, *button, {static_cast<float>(event.x), static_cast<float>(height - event.y)}));
}

void SdlInputSource::OnFinger(const SDL_TouchFingerEvent& event) {
    using Type = InputEvent::Type;
    // Finger coordinates are fractions of the field with y down. In a field of 1080 by 1920, (0.5,
    // 0.25) becomes (540, 1440).
    const Vector2 position(event.x * static_cast<float>(width), (1.0f - event.y) * static_cast<float>(height));
    const Type type = event.type == SDL_FINGERDOWN ? Type::TouchDown
                      : event.type == SDL_FINGERUP ? Type::TouchUp
                                                   : Type::TouchMove;
    queued.push_back(InputEvent::Finger(type, event.fingerId, position));
    // The first finger down while no primary exists claims the pointer. Its touch event is queued
    // before the button event.
    if (type == Type::TouchDown && !primaryFinger) {
        primaryFinger = event.fingerId;
        queued.push_back(InputEvent::Button(Type::ButtonDown, PointerButton::Left, position));
        return;
    }
    // An empty primary compares unequal to any id. When the primary lifts, a finger still resting
    // on the screen therefore does not take over; the next finger to go down does.
    if (primaryFinger != event.fingerId) {
        return;
    }
    if (type == Type::TouchMove) {
        queued.push_back(InputEvent::Move(position));
        return;
    }
    if (type == Type::TouchUp) {
        primaryFinger.reset();
        queued.push_back(InputEvent::Button(Type::ButtonUp, PointerButton::Left, position));
    }
}

void SdlInputSource::OnKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // Auto-repeat is dropped, so a held key yields one key-down event; repeated characters still
    // arrive as text input.
    if (!key || event.repeat != 0) {
        return;
    }
    queued.push_back(InputEvent::KeyChange(
        event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, *key));
}

void SdlInputSource::OnWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            queued.push_back(InputEvent::Pause(true));
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            queued.push_back(InputEvent::Pause(false));
            break;
        default:
            break;
    }
}

void SdlInputSource::Poll(double, std::vector<InputEvent>& events) {
    events.insert(events.end(), queued.begin(), queued.end());
    // Clearing after the copy is what keeps an event from being delivered in two frames.
    queued.clear();
}

}  // namespace engine
