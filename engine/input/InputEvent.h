#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/Key.h"
#include "engine/input/PointerButton.h"

#include <cstdint>
#include <string>
#include <utility>

namespace engine {

/// One change reported by an input source. Positions are screen pixels with the origin at the
/// bottom left and y up, the convention of every position the input layer gives out; screen
/// pixels are the renderer's field, however large the window showing it is.
struct InputEvent {
    enum class Type {
        ButtonDown,   ///< `button` went down at `position`
        ButtonUp,     ///< `button` went up at `position`
        PointerMove,  ///< the pointer moved to `position`
        TouchDown,    ///< finger `touchId` touched at `position`
        TouchMove,    ///< finger `touchId` moved to `position`
        TouchUp,      ///< finger `touchId` left at `position`
        Wheel,        ///< the wheel turned by `scroll` (y > 0: away from the user)
        KeyDown,      ///< `key` went down (repeats are not events)
        KeyUp,        ///< `key` went up
        AppPause,     ///< the app lost (`paused`) or regained the focus
        Text,         ///< `text` (UTF-8) was typed
    };

    Type type = Type::PointerMove;
    Vector2 position;
    PointerButton button = PointerButton::Left;
    std::int64_t touchId = 0;
    Vector2 scroll;
    Key key = Key::Escape;
    bool paused = false;
    std::string text;

    static InputEvent Button(Type type, PointerButton button, Vector2 position) {
        InputEvent event;
        event.type = type;
        event.button = button;
        event.position = position;
        return event;
    }
    static InputEvent Move(Vector2 position) {
        InputEvent event;
        event.position = position;
        return event;
    }
    static InputEvent Finger(Type type, std::int64_t touchId, Vector2 position) {
        InputEvent event;
        event.type = type;
        event.touchId = touchId;
        event.position = position;
        return event;
    }
    static InputEvent WheelTurn(Vector2 scroll) {
        InputEvent event;
        event.type = Type::Wheel;
        event.scroll = scroll;
        return event;
    }
    static InputEvent KeyChange(Type type, Key key) {
        InputEvent event;
        event.type = type;
        event.key = key;
        return event;
    }
    static InputEvent Pause(bool paused) {
        InputEvent event;
        event.type = Type::AppPause;
        event.paused = paused;
        return event;
    }
    static InputEvent Typed(std::string text) {
        InputEvent event;
        event.type = Type::Text;
        event.text = std::move(text);
        return event;
    }
};

}  // namespace engine
