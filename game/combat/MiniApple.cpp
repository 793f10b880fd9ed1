/*
 * Waits for the common death routine to end before it asks for the tutorial step, so the step
 * current at that moment counts.
 */
#include "game/combat/MiniApple.h"

#include "game/flow/TutorialManager.h"

namespace game {

void MiniApple::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "MiniApple"); }

engine::Routine MiniApple::Cor_Die() {
    co_await Cor_DieAndReturn("MiniApple");
    if (TutorialManager::IsCurrentStep(1) || TutorialManager::IsCurrentStep(2)) {
        TutorialManager::instance->CompleteCurrentStep();
    }
}

}  // namespace game
