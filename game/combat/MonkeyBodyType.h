#pragma once

#include <cstdint>

namespace game {

/// Which part of the monkey boss an `EnemyMonkey` is.
enum class MonkeyBodyType : std::int32_t {
    LeftArm = 0,
    RightArm = 1,
    Head = 2,
};

}  // namespace game
