/*
 * Loads pointer scripts from JSON text and checks the error for malformed ones, the load time of a
 * long one, and the order in which events come out. The order is seen through Poll, which hands
 * over the events due up to a given time and does not give them again.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/io/JsonError.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ScriptedInputSourceLoading, EveryFaultOfAnEventNamesItsIndex) {
    // Indices count from 0, so the first script's fault lies in events[1], behind a valid event.
    // The number 1e39 is valid JSON but above the largest float, about 3.4e38.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {R"({"events": [{"time": 0, "type": "press", "x": 0, "y": 0}, {"type": "move", "x": 1, "y": 1}]})",
         "events[1]: no \"time\""},
        {R"({"events": [{"time": 1, "x": 1, "y": 1}]})", "events[0]: no \"type\""},
        {R"({"events": [{"time": 1, "type": "move", "y": 1}]})", "events[0]: no \"x\""},
        {R"({"events": [{"time": 1, "type": "move", "x": 1}]})", "events[0]: no \"y\""},
        {R"({"events": [{"time": true, "type": "move", "x": 1, "y": 1}]})", "events[0]: time: must be a number, but is boolean"},
        {R"({"events": [{"time": 1, "type": "move", "x": false, "y": 1}]})", "events[0]: x: must be a number, but is boolean"},
        {R"({"events": [{"time": 1, "type": 3, "x": 1, "y": 1}]})", "events[0]: type: must be a string, but is number"},
        {R"({"events": [{"time": -0.5, "type": "move", "x": 1, "y": 1}]})", "events[0]: time is negative"},
        {R"({"events": [{"time": 1, "type": "move", "x": 1e39, "y": 1}]})", "events[0]: x: 1e+39 is out of range"},
        {R"({"events": [{"time": 1, "type": "tap", "x": 1, "y": 1}]})", "events[0]: unknown type \"tap\""},
        {R"({"events": [3]})", "events[0]: an event must be a JSON object, but is number"},
        {R"({"events": {"time": 1}})", "no \"events\" array"},
        {R"({})", "no \"events\" array"},
        {"[]", "a pointer script must be a JSON object, but is array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            ScriptedInputSource::FromJson(c.script);
            // Reached when FromJson accepts the script. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            // The whole message is compared, not a part of it, so new wording in the loader needs
            // the same change in the table.
            EXPECT_STREQ(error.what(), c.error);
        }
    }
}

// `count` move events at the times 0, 1, 2 ..., given back to front or in order.
std::string MoveScript(int count, bool backToFront) {
    std::string text = R"({"events": [)";
    for (int n = 0; n < count; ++n) {
        // With a count of 3, back to front gives the times 2, 1, 0. The x is the time modulo 540,
        // which lets a test tell from a position which event it got.
        const int i = backToFront ? count - 1 - n : n;
        text += R"({"time": )" + std::to_string(i) + R"(, "type": "move", "x": )" + std::to_string(i % 540) +
                R"(, "y": 1})" + (n + 1 < count ? "," : "");
    }
    return text + "]}";
}

// Times FromJson alone: the text is an argument, so it is already built when the clock starts.
ScriptedInputSource TimedLoad(const std::string& text, double& seconds) {
    const auto started = std::chrono::steady_clock::now();
    ScriptedInputSource script = ScriptedInputSource::FromJson(text);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return script;
}

TEST(ScriptedInputSourceLoading, AScriptBackToFrontLoadsAsFastAsOneInOrder) {
    // The limit below is relative to the load in order, since machines differ in speed. The added
    // 0.05 s absorbs jitter when both loads are short.
    constexpr int count = 50000;
    double inOrder = 0.0;
    TimedLoad(MoveScript(count, false), inOrder);
    double reversed = 0.0;
    ScriptedInputSource script = TimedLoad(MoveScript(count, true), reversed);
    // Inserting each event in place made this the square of the count: minutes for a million.
    EXPECT_LT(reversed, 3.0 * inOrder + 0.05);

    std::vector<InputEvent> events;
    script.Poll(2.5, events);
    // The events at 0, 1 and 2 are due by 2.5, although the text held them last.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].position.x, 0.0f);
    EXPECT_EQ(events[2].position.x, 2.0f);
    // Cleared so that the size counts the second poll alone: 50000 - 3 = 49997 events are left,
    // and the last has x = 49999 % 540 = 319.
    events.clear();
    script.Poll(count, events);
    EXPECT_EQ(events.size(), static_cast<std::size_t>(count - 3));
    EXPECT_EQ(events.back().position.x, static_cast<float>((count - 1) % 540));
}

// The release at 0.2 stands first in the file but must come out last. The press and the move share
// the time 0.1, so ordering by time has to be stable, or the move could overtake the press.
TEST(ScriptedInputSourceLoading, EventsOfOneTimeKeepTheirOrderInTheFile) {
    ScriptedInputSource script = ScriptedInputSource::FromJson(R"({"events": [
        {"time": 0.2, "type": "release", "x": 3, "y": 0},
        {"time": 0.1, "type": "press", "x": 1, "y": 0},
        {"time": 0.1, "type": "move", "x": 2, "y": 0}
    ]})");
    std::vector<InputEvent> events;
    script.Poll(1.0, events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::ButtonDown);
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[2].type, InputEvent::Type::ButtonUp);
}

}  // namespace
}  // namespace engine
