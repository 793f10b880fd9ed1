#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/IInputSource.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

/// Replays timed pointer events, for tests and headless runs. Times are real seconds since
/// start; an event is handed out by the first sample at or after its time, events of one time
/// in the order they were given. Positions are screen pixels, origin bottom left, y up.
class ScriptedInputSource : public IInputSource {
public:
    /// A script such as {"events": [{"time": 0.5, "type": "press", "x": 540, "y": 800}, ...]};
    /// the types are "press", "move" and "release". Events need not be in time order; they are
    /// sorted once, keeping the given order within a time. Throws JsonError for text that does
    /// not parse or has no "events" array, and for an event that lacks its time, type, x or y,
    /// has a member of the wrong type (a boolean is no number), a negative time or an unknown
    /// type; the message names the event's index ("events[3]: ...").
    static ScriptedInputSource FromJson(std::string_view text);
    /// The script in a file: a regular file of at most Json::MaxTextBytes. Throws
    /// std::runtime_error with one line naming the file and the reason.
    static ScriptedInputSource FromFile(const std::filesystem::path& file);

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

    /// Every event in time order; those before `next` have been handed out.
    std::vector<Timed> pending;
    std::size_t next = 0;
};

}  // namespace engine
