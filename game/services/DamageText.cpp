/*
 * Throws a pooled damage number afresh on each enable, reusing the body it already has.
 */
#include "game/services/DamageText.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void DamageText::OnEnable() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        body = GetObject().AddComponent<engine::Rigidbody>();
    }
    body->SetGravityScale(1.0f);
    body->SetFreezeRotation(true);
    // An impulse adds to the present velocity, so fall speed left from the last life would weaken
    // the new jump.
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
    body->AddForce({engine::Random::Range(-horizontalForce, horizontalForce), jumpForce}, engine::ForceMode::Impulse);
}

}  // namespace game
