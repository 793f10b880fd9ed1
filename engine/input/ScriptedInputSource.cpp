#include "engine/input/ScriptedInputSource.h"

#include "engine/io/Json.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

struct ScriptedPointerEvent {
    double time = 0.0;
    std::string type;
    float x = 0.0f;
    float y = 0.0f;
};
ENGINE_JSON_RECORD(ScriptedPointerEvent, time, type, x, y)

struct PointerScript {
    std::vector<ScriptedPointerEvent> events;
};
ENGINE_JSON_RECORD(PointerScript, events)

}  // namespace

ScriptedInputSource ScriptedInputSource::FromJson(std::string_view text) {
    const PointerScript script = Json::Read<PointerScript>(text);
    ScriptedInputSource source;
    for (std::size_t i = 0; i < script.events.size(); ++i) {
        const ScriptedPointerEvent& event = script.events[i];
        const Vector2 position(event.x, event.y);
        if (event.type == "press") {
            source.Press(event.time, position);
        } else if (event.type == "move") {
            source.Move(event.time, position);
        } else if (event.type == "release") {
            source.Release(event.time, position);
        } else {
            throw JsonError("events[" + std::to_string(i) + "]: unknown type \"" + event.type + "\"");
        }
    }
    return source;
}

void ScriptedInputSource::Press(double time, Vector2 position) {
    Add(time, InputEvent::Button(InputEvent::Type::ButtonDown, PointerButton::Left, position));
}

void ScriptedInputSource::Move(double time, Vector2 position) { Add(time, InputEvent::Move(position)); }

void ScriptedInputSource::Release(double time, Vector2 position) {
    Add(time, InputEvent::Button(InputEvent::Type::ButtonUp, PointerButton::Left, position));
}

void ScriptedInputSource::Add(double time, const InputEvent& event) {
    const auto later = std::upper_bound(pending.begin(), pending.end(), time,
                                        [](double value, const Timed& timed) { return value < timed.time; });
    pending.insert(later, {time, event});
}

void ScriptedInputSource::Poll(double realTime, std::vector<InputEvent>& events) {
    const auto due = std::find_if(pending.begin(), pending.end(), [&](const Timed& timed) { return timed.time > realTime; });
    for (auto timed = pending.begin(); timed != due; ++timed) {
        events.push_back(timed->event);
    }
    pending.erase(pending.begin(), due);
}

}  // namespace engine
