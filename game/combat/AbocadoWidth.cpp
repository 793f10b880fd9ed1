#include "game/combat/AbocadoWidth.h"

#include "game/combat/SlashAngle.h"
#include "game/flow/ObjectPool.h"

namespace game {

bool AbocadoWidth::IsVerticalSlash(float angle) { return SlashAngle::IsNear(angle, {90.0f, -90.0f}); }

void AbocadoWidth::TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) {
    if (!IsVerticalSlash(angle)) {
        ObjectPool::SpawnFromPool("BlockText", GetTransform().Position());
        return;
    }
    Enemy::TakeDamage(damage, hitPos, angle, isCritical, shakePower);
}

void AbocadoWidth::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "AbocadoWidth"); }

engine::Routine AbocadoWidth::Cor_Die() { return Cor_DieAndReturn("AbocadoWidth"); }

}  // namespace game
