#pragma once

#include "engine/core/Vector2.h"
#include "engine/io/Json.h"
#include "game/combat/EnemyType.h"

namespace game {

/// One enemy of a stage file: its kind and its place in stage-editor coordinates (the game
/// spawns it 5 units higher).
struct EnemyData {
    EnemyType enemyType = EnemyType::Apple;
    engine::Vector2 position;
};

ENGINE_JSON_RECORD(EnemyData, enemyType, position)

}  // namespace game
