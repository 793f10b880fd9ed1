/*
 * Moves the pet before it aims, so range and direction are measured from its new position, then
 * gives a pooled bullet its damage and heading.
 */
#include "game/combat/Pet.h"

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/combat/Enemy.h"
#include "game/combat/PetBullet.h"
#include "game/flow/StageManager.h"
#include "game/services/ObjectPool.h"

namespace game {

void Pet::OnFrame() {
    FollowPlayer();
    TryAttack();
}

void Pet::FollowPlayer() {
    if (!player) {
        return;
    }
    engine::Transform& self = GetTransform();
    const engine::Vector3 place = player->GetTransform().Position() + followOffset;
    // With followSpeed 5, a 0.02 s frame covers 0.1 of the remaining gap; a 0.3 s frame gives 1.5,
    // clamped to 1 so the pet can't overshoot.
    const float k = engine::MathUtil::Clamp01(engine::Time::DeltaTime() * followSpeed);
    self.SetPosition(self.Position() + (place - self.Position()) * k);
}

void Pet::TryAttack() {
    if (engine::Time::Now() < nextFireTime) {
        return;
    }
    const Enemy* target = StageManager::instance->GetNearestEnemy(GetTransform().Position(), attackRange);
    // Finding no target starts no wait, so the pet can fire as soon as one is in range.
    if (target == nullptr) {
        return;
    }
    Shoot((target->GetTransform().Position() - GetTransform().Position()).Normalized());
    // A changed fireRate counts from here, not for a wait already running.
    nextFireTime = engine::Time::Now() + fireRate;
}

void Pet::Shoot(engine::Vector3 dir) {
    const engine::Vector3 from = firePoint ? firePoint->GetTransform().Position() : GetTransform().Position();
    engine::SceneObject* shot = ObjectPool::SpawnFromPool(bulletName, from);
    if (shot == nullptr) {
        return;
    }
    if (auto* bullet = shot->GetComponent<PetBullet>()) {
        bullet->attackPower = attackPower;
        bullet->Init(dir);
    }
}

}  // namespace game
