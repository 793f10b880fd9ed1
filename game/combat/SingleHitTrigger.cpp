/*
 * Deals one hit per enable: the contact switches the object's own collider off, and `OnEnable`
 * switches it on again when the object is reused.
 */
#include "game/combat/SingleHitTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"

namespace game {

void SingleHitTrigger::OnEnable() {
    if (auto* own = GetComponent<engine::Collider>()) {
        own->SetEnabled(true);
    }
}

void SingleHitTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().CompareTag("Enemy")) {
        return;
    }
    if (auto* enemy = other.GetObject().GetComponent<Enemy>()) {
        enemy->TakeDamage(damage + PerkManager::instance->swipe->attackPower / 10.0f,
                          other.GetObject().GetTransform().Position(), hitAngle, false, 0.06f);
    }
    // Reached for a tagged object without an `Enemy` too, so such a contact uses up the hit.
    if (auto* own = GetComponent<engine::Collider>()) {
        own->SetEnabled(false);
    }
}

}  // namespace game
