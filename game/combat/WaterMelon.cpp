/*
 * On death, waits for the base death routine, then spawns five pieces, and returns itself to the
 * pool last.
 */
#include "game/combat/WaterMelon.h"

#include "engine/core/SceneObject.h"
#include "game/services/ObjectPool.h"

namespace game {

void WaterMelon::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "WaterMelon"); }

engine::Routine WaterMelon::Cor_Die() {
    co_await Enemy::Cor_Die();
    for (int piece = 0; piece < 5; ++piece) {
        SpawnIntoAliveList("WaterMelonPiece");
    }
    ObjectPool::ReturnToPool("WaterMelon", GetObject());
}

}  // namespace game
