#pragma once

#include <vector>

#include "engine/io/Json.h"
#include "game/flow/EnemyData.h"

namespace game {

/// A stage file: every enemy of the stage in spawn order.
struct StageData {
    std::vector<EnemyData> enemies;
};

ENGINE_JSON_RECORD(StageData, enemies)

}  // namespace game
