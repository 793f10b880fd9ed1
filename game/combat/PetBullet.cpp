/*
 * Moves a pooled bullet along a unit direction until it touches an object tagged "Enemy", then
 * deals damage, runs the subclass hook and returns it to its pool.
 */
#include "game/combat/PetBullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/combat/Enemy.h"
#include "game/combat/SlashAngle.h"
#include "game/services/ObjectPool.h"

namespace game {

void PetBullet::Init(engine::Vector3 direction) { dir = direction.Normalized(); }

void PetBullet::OnFrame() { GetTransform().Translate(dir * (speed * engine::Time::DeltaTime())); }

void PetBullet::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().CompareTag("Enemy")) {
        return;
    }
    if (auto* enemy = other.GetComponent<Enemy>()) {
        enemy->TakeDamage(attackPower, other.GetTransform().Position(), SlashAngle::NoDirection, false, 0.04f);
        AfterHit(*enemy);
    }
    // Also reached for a tagged object without an Enemy component, so that touch uses up the
    // bullet too.
    ObjectPool::ReturnToPool(poolTag, GetObject());
}

void PetBullet::AfterHit(Enemy& /*enemy*/) {}

}  // namespace game
