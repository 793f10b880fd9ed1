/*
 * Builds a time-ordered list of pointer events from JSON or from direct calls, and replays it
 * through a cursor. Parsing sorts the list once at the end, while later additions are inserted at
 * their sorted place behind the cursor's handed-out part. Polling only moves the cursor forward,
 * so each event is delivered once. Parse errors gain context at every level they pass: the member,
 * then the event's index, then the file.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/io/Json.h"
#include "engine/io/RegularFile.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

template <class Read>
auto ReadRequired(const nlohmann::ordered_json& event, const char* key, Read read) {
    const auto found = event.find(key);
    if (found == event.end()) {
        throw JsonError(std::string("no \"") + key + "\"");
    }
    // The reader does not know which member it was given, so its error is rethrown with the key in
    // front, as in "time: ...".
    try {
        return read(*found);
    } catch (const JsonError& error) {
        throw JsonError(std::string(key) + ": " + error.what());
    }
}

// Returns the event and passes its time out separately, since the time belongs to the script and
// not to the event. The position is read before the type is matched, so an event with both a
// missing x and an unknown type reports a position error.
InputEvent ReadEvent(const nlohmann::ordered_json& event, double& time) {
    json_detail::RequireObject(event, "an event");
    time = ReadRequired(event, "time", json_detail::ReadDouble);
    if (time < 0.0) {
        throw JsonError("time is negative");
    }
    const std::string type = ReadRequired(event, "type", [](const nlohmann::ordered_json& value) {
        if (!value.is_string()) {
            throw JsonError(std::string("must be a string, but is ") + value.type_name());
        }
        return value.get<std::string>();
    });
    const Vector2 position(ReadRequired(event, "x", json_detail::ReadFloat),
                           ReadRequired(event, "y", json_detail::ReadFloat));
    if (type == "press") {
        return InputEvent::Button(InputEvent::Type::ButtonDown, PointerButton::Left, position);
    }
    if (type == "move") {
        return InputEvent::Move(position);
    }
    if (type == "release") {
        return InputEvent::Button(InputEvent::Type::ButtonUp, PointerButton::Left, position);
    }
    throw JsonError("unknown type \"" + type + "\"");
}

}  // namespace

ScriptedInputSource ScriptedInputSource::FromJson(std::string_view text) {
    const nlohmann::ordered_json script = Json::Parse(text);
    json_detail::RequireObject(script, "a pointer script");
    const auto events = script.find("events");
    if (events == script.end() || !events->is_array()) {
        throw JsonError("no \"events\" array");
    }
    ScriptedInputSource source;
    source.pending.reserve(events->size());
    for (std::size_t i = 0; i < events->size(); ++i) {
        try {
            double time = 0.0;
            const InputEvent event = ReadEvent((*events)[i], time);
            source.pending.push_back({time, event});
        } catch (const JsonError& error) {
            throw JsonError("events[" + std::to_string(i) + "]: " + error.what());
        }
    }
    // One sort: inserting each event in place costs the square of the count for a script given
    // back to front.
    std::stable_sort(source.pending.begin(), source.pending.end(),
                     [](const Timed& a, const Timed& b) { return a.time < b.time; });
    return source;
}

ScriptedInputSource ScriptedInputSource::FromFile(const std::filesystem::path& file) {
    // The size limit applies to the read itself, so an oversized file never reaches the parser.
    const RegularFile::Contents contents = RegularFile::Read(file, Json::MaxTextBytes);
    const std::string name = "the pointer script '" + file.string() + "'";
    if (contents.status != RegularFile::Status::Read) {
        throw std::runtime_error("cannot read " + name + ": " + contents.reason);
    }
    try {
        return FromJson(contents.bytes);
    } catch (const JsonError& error) {
        throw std::runtime_error(name + " is unusable: " + error.what());
    }
}

void ScriptedInputSource::Press(double time, Vector2 position) {
    Add(time, InputEvent::Button(InputEvent::Type::ButtonDown, PointerButton::Left, position));
}

void ScriptedInputSource::Move(double time, Vector2 position) { Add(time, InputEvent::Move(position)); }

void ScriptedInputSource::Release(double time, Vector2 position) {
    Add(time, InputEvent::Button(InputEvent::Type::ButtonUp, PointerButton::Left, position));
}

// Searches only from the cursor on, so an event whose time has passed is still delivered by the
// next poll. Equal times go behind those already there: with times 1, 2, 2, 3 and the cursor at
// index 1, adding 2 inserts at index 3, and adding 0.5 inserts at index 1.
void ScriptedInputSource::Add(double time, const InputEvent& event) {
    const auto later = std::upper_bound(pending.begin() + static_cast<std::ptrdiff_t>(next), pending.end(), time,
                                        [](double value, const Timed& timed) { return value < timed.time; });
    pending.insert(later, {time, event});
}

void ScriptedInputSource::Poll(double realTime, std::vector<InputEvent>& events) {
    // The bound is inclusive and a long frame may drain several events at once. Delivered entries
    // stay in the list; the cursor alone marks them as done.
    while (next < pending.size() && pending[next].time <= realTime) {
        events.push_back(pending[next].event);
        ++next;
    }
}

}  // namespace engine
