#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/IInputSource.h"

#include <string_view>
#include <vector>

namespace engine {

/// Replays timed pointer events, for tests and headless runs. Times are real seconds since
/// start; an event is handed out by the first sample at or after its time, events of one time
/// in the order they were given. Positions are screen pixels, origin bottom left, y up.
class ScriptedInputSource : public IInputSource {
public:
    /// A script such as {"events": [{"time": 0.5, "type": "press", "x": 540, "y": 800}, ...]};
    /// the types are "press", "move" and "release". Throws JsonError for text that does not
    /// parse, a member of the wrong type, or an unknown event type.
    static ScriptedInputSource FromJson(std::string_view text);

    void Press(double time, Vector2 position);
    void Move(double time, Vector2 position);
    void Release(double time, Vector2 position);

    void Poll(double realTime, std::vector<InputEvent>& events) override;

private:
    struct Timed {
        double time;
        InputEvent event;
    };

    void Add(double time, const InputEvent& event);

    std::vector<Timed> pending;
};

}  // namespace engine
