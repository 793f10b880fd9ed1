// Fuzzes the save file's reading: any text loads member by member without a crash, and the
// profile it gives, written back as the game writes it, reads again without a single problem.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "game/flow/SaveData.h"
#include "game/flow/SaveDataRanges.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    game::SaveData loaded;
    try {
        loaded = engine::Json::ReadEachMember<game::SaveData>(text, problems);
    } catch (const engine::JsonError&) {
        return 0;
    }
    game::SaveDataRanges::ResetOutOfRange(loaded, problems);
    const std::string written = engine::Json::WritePretty(game::SaveDataRanges::Clamped(loaded));
    std::vector<std::string> again;
    engine::Json::ReadEachMember<game::SaveData>(written, again);
    if (!again.empty()) {
        __builtin_trap();
    }
    return 0;
}
