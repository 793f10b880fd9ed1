/*
 * Every hit ends the run through the stage controller, leaving `currentHP` untouched.
 */
#include "game/combat/Tower.h"

#include "game/flow/StageManager.h"

namespace game {

void Tower::TakeDamage(float /*damage*/) { StageManager::instance->GameOver(); }

}  // namespace game
