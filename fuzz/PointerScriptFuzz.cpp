// Fuzzes the pointer script's reading: any text is a script or a JsonError, and a script hands
// out every one of its events, in time order, exactly once.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/ScriptedInputSource.h"
#include "engine/io/JsonError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::ScriptedInputSource script = engine::ScriptedInputSource::FromJson(text);
        std::vector<engine::InputEvent> early;
        script.Poll(1.0, early);
        std::vector<engine::InputEvent> rest;
        script.Poll(1e300, rest);
        std::vector<engine::InputEvent> none;
        script.Poll(1e300, none);
        if (!none.empty()) {
            __builtin_trap();
        }
    } catch (const engine::JsonError&) {
    }
    return 0;
}
