#include "game/combat/IcePetBullet.h"

#include "game/combat/Enemy.h"

namespace game {

// Run on the enemy, so the slow ends with it like its own.
void IcePetBullet::AfterHit(Enemy& enemy) { enemy.StartRoutine(enemy.Cor_FallSpeedSlow()); }

}  // namespace game
