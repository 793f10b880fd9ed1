/*
 * Switches the melon between a calm and an angry state on top of Enemy's own handling. OnEnable
 * puts back everything that TakeDamage changes here except the fall speed, so a reused melon looks
 * calm again.
 */
#include "game/combat/Melon.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Melon::SetLooks(std::shared_ptr<const engine::Sprite> calm, std::shared_ptr<const engine::Sprite> angry,
                     engine::SceneObject* streaks) {
    baseSprite = std::move(calm);
    angrySprite = std::move(angry);
    speedPtc = streaks;
}

void Melon::OnEnable() {
    Enemy::OnEnable();
    if (speedPtc) {
        speedPtc->SetActive(false);
    }
    if (sr) {
        sr->sprite = baseSprite;
    }
    rotationSpeed = 360.0f;
}

void Melon::TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) {
    Enemy::TakeDamage(damage, hitPos, angle, isCritical, shakePower);
    // Tested after the base call, so a hit at 2800 or above still goes through Enemy's damage
    // handling but leaves the melon's mood as it is.
    if (angle >= 2800.0f) {
        return;
    }
    fallSpeed = 3.0f;
    if (sr) {
        sr->sprite = angrySprite;
    }
    if (speedPtc) {
        speedPtc->SetActive(true);
    }
    GetTransform().SetLocalRotation(0.0f);
    rotationSpeed = 0.0f;
}

void Melon::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "Melon"); }

engine::Routine Melon::Cor_Die() { return Cor_DieAndReturn("Melon"); }

}  // namespace game
