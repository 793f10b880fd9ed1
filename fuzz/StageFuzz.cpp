// Fuzzes the stage file's reading: any text either fails as a whole with a JsonError or gives
// only entries that can be spawned: a kind of fruit at a finite place inside the field's reach.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/JsonError.h"
#include "game/flow/StageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const game::StageFile::Contents contents = game::StageFile::Read(text);
        for (const game::EnemyData& entry : contents.stage.enemies) {
            const auto type = static_cast<int>(entry.enemyType);
            const bool fits = type >= 0 && type <= static_cast<int>(game::EnemyType::GoldApple) &&
                              std::fabs(entry.position.x) <= game::StageFile::FieldReach &&
                              std::fabs(entry.position.y) <= game::StageFile::FieldReach;
            if (!fits) {
                __builtin_trap();
            }
        }
    } catch (const engine::JsonError&) {
    }
    return 0;
}
