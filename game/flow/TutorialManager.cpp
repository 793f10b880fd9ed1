#include "game/flow/TutorialManager.h"

#include "game/flow/CurrencyManager.h"

namespace game {

engine::StrongHandle<TutorialManager> TutorialManager::instance;

void TutorialManager::OnCreate() {
    if (!CurrencyManager::instance->tutorialClear) {
        instance = this;
    }
}

void TutorialManager::CompleteCurrentStep() { ++currentTutorialIndex; }

}  // namespace game
