#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The fruit kinds that stages place; stage files store the number.
enum class EnemyType : std::int32_t {
    Apple = 0,
    WaterMelon = 1,
    Banana = 2,
    Orange = 3,
    Grape = 4,
    AbocadoLength = 5,
    AbocadoWidth = 6,
    MiniApple = 7,
    Melon = 8,
    Coconut = 9,
    GoldApple = 10,
};

/// The member's name ("Coconut"), or the number in decimal for a value outside the enumeration.
std::string ToString(EnemyType type);

}  // namespace game
