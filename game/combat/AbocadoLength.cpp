#include "game/combat/AbocadoLength.h"

#include "game/combat/SlashAngle.h"
#include "game/flow/ObjectPool.h"

namespace game {

bool AbocadoLength::IsVerticalSlash(float angle) { return SlashAngle::IsNear(angle, {0.0f, 180.0f}); }

void AbocadoLength::TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) {
    if (!IsVerticalSlash(angle)) {
        ObjectPool::SpawnFromPool("BlockText", GetTransform().Position());
        return;
    }
    Enemy::TakeDamage(damage, hitPos, angle, isCritical, shakePower);
}

void AbocadoLength::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "AbocadoLength"); }

engine::Routine AbocadoLength::Cor_Die() { return Cor_DieAndReturn("AbocadoLength"); }

}  // namespace game
