#include "game/flow/TutorialManager.h"

namespace game {

engine::StrongHandle<TutorialManager> TutorialManager::instance;

void TutorialManager::OnCreate() { instance = this; }

void TutorialManager::CompleteCurrentStep() { ++currentTutorialIndex; }

}  // namespace game
