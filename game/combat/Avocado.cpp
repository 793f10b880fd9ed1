/*
 * Tests each hit's angle before the enemy code sees it; a blocked hit returns early, so
 * Enemy::TakeDamage never runs for it.
 */
#include "game/combat/Avocado.h"

#include "game/combat/SlashAngle.h"
#include "game/services/ObjectPool.h"

namespace game {

bool Avocado::IsAlongGrain(float angle) const { return SlashAngle::IsNear(angle, {grain[0], grain[1]}); }

void Avocado::TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) {
    if (!IsAlongGrain(angle)) {
        ObjectPool::SpawnFromPool("BlockText", GetTransform().Position());
        return;
    }
    Enemy::TakeDamage(damage, hitPos, angle, isCritical, shakePower);
}

}  // namespace game
