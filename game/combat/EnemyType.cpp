/*
 * Turns a fruit kind into its name by using its number as an index into a table, so the table must
 * keep the enum's order: 9 gives "Coconut", 11 gives "11".
 */
#include "game/combat/EnemyType.h"

#include <array>
#include <string_view>

namespace game {

std::string ToString(EnemyType type) {
    static constexpr std::array<std::string_view, 11> names = {
        "Apple",         "WaterMelon", "Banana", "Orange",  "Grape",     "AbocadoLength",
        "AbocadoWidth",  "MiniApple",  "Melon",  "Coconut", "GoldApple",
    };
    const auto value = static_cast<std::int32_t>(type);
    if (value < 0 || value >= static_cast<std::int32_t>(names.size())) {
        return std::to_string(value);
    }
    return std::string(names[static_cast<std::size_t>(value)]);
}

}  // namespace game
