// Fuzzes the ranking page's reading of what the ranking service answers: any text gives a list
// (often empty) and a log line at most, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/menu/RankListReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every refused answer is logged; the fuzzer has no use for the lines.
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const game::Ranking::RankEntry& entry : game::RankListReader::Read(text)) {
        // Every entry's name came out of the text, so it can be no longer than it.
        if (entry.name.size() > size) {
            __builtin_trap();
        }
    }
    return 0;
}
