/*
 * Adds the tutorial's marker and step completion around the inherited enemy behaviour, which runs
 * first in each override.
 */
#include "game/combat/Apple.h"

#include "engine/core/SceneObject.h"
#include "game/flow/TutorialManager.h"

namespace game {
void Apple::OnFrame() {
    Enemy::OnFrame();
    if (TutorialManager::IsCurrentStep(3)) {
        tutorialMidPoint->SetActive(true);
    }
}

void Apple::TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) {
    Enemy::TakeDamage(damage, hitPos, angle, isCritical, shakePower);
    if (TutorialManager::IsCurrentStep(3)) {
        TutorialManager::instance->CompleteCurrentStep();
    }
}

void Apple::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "Apple"); }

engine::Routine Apple::Cor_Die() {
    co_await Cor_DieAndReturn("Apple");
    // Hidden only after the awaited death routine, so the marker does not stay on once the apple
    // has died.
    tutorialMidPoint->SetActive(false);
}

}  // namespace game
