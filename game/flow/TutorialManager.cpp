/*
 * Runs the first-run tutorial as a chain of routines: a start delay, then for each step a hold on
 * the enemies, an instruction and a wait until CompleteCurrentStep is called from outside. That
 * call releases the enemies and starts a timed clear message, which leads back to NextTutorial.
 * isTutorial marks the timed phases and currentTutorialIndex the step; together they decide
 * whether a completion counts. Once the index passes the list, TutorialClear saves the profile
 * flag.
 */
#include "game/flow/TutorialManager.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"
#include "game/combat/Enemy.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"
#include "game/flow/StageManager.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

engine::StrongHandle<TutorialManager> TutorialManager::instance;

// The live profile reads the save before its first frame, which a scene started on its own
// brings only after this manager's creation; the test waits for it.
void TutorialManager::OnFirstFrame() {
    if (CurrencyManager::instance->tutorialClear) {
        return;
    }
    if (instance.IsAlive() && instance.Get() != this) {
        GetWorld().Destroy(GetObject());
        return;
    }
    instance = this;
    StartRoutine(Cor_StartTutorialDelayed());
}

engine::Routine TutorialManager::Cor_StartTutorialDelayed() {
    isTutorial = true;
    co_await engine::WaitSeconds(tutorialStartDelay);
    StartTutorial();
    NextTutorial();
}

bool TutorialManager::IsCurrentStep(int step) {
    return instance.IsAlive() && instance->currentTutorialIndex == step;
}

void TutorialManager::StartTutorial() {
    ShowPanel(true);
    HoldEnemies();
}

void TutorialManager::NextTutorial() {
    HoldEnemies();
    ++currentTutorialIndex;
    // The index starts at −1, so with three steps the calls reach 0, 1 and 2, and the fourth call
    // gives 3 and clears the tutorial.
    if (!HasStep(currentTutorialIndex)) {
        TutorialClear();
        return;
    }
    // From here CompleteCurrentStep accepts the step; until now the flag turned it away.
    isTutorial = false;
    ShowPanel(true);
    const TutorialData& step = tutorialData[static_cast<std::size_t>(currentTutorialIndex)];
    StartTyping(step.tutorialMessage);
    SetActive(step.tutorialFinger, true);
    const auto& alive = StageManager::instance->aliveEnemies;
    // The third step's finger is placed once, on the first listed enemy, whose fall speed is
    // already 0; the handle is tested since a listed enemy may no longer exist.
    if (currentTutorialIndex == 2 && !alive.empty() && alive.front() && step.tutorialFinger) {
        step.tutorialFinger->GetTransform().SetPosition(alive.front()->GetTransform().Position());
    }
}

void TutorialManager::CompleteCurrentStep() {
    // Before the first step and after the clear there is no step to complete.
    if (isTutorial || !HasStep(currentTutorialIndex)) {
        return;
    }
    SetActive(tutorialData[static_cast<std::size_t>(currentTutorialIndex)].tutorialFinger, false);
    ReleaseEnemies();
    StartRoutine(Cor_CompleteAndNext());
}

engine::Routine TutorialManager::Cor_CompleteAndNext() {
    isTutorial = true;
    SetActive(tutorialDimd, false);
    SetActive(messageBox, true);
    StartTyping(tutorialData[static_cast<std::size_t>(currentTutorialIndex)].tutorialClearMessage);
    co_await engine::WaitRealSeconds(delayAfterComplete);
    SetActive(messageBox, false);
    NextTutorial();
}

void TutorialManager::TutorialClear() {
    ShowPanel(false);
    // NextTutorial has just held the enemies again before finding no step left, so without this
    // they would keep hanging.
    ReleaseEnemies();
    isTutorial = false;
    CurrencyManager::instance->tutorialClear = true;
    SaveManager::instance->SaveCurrentPlayerData();
    // With −1, HasStep fails, so later completion reports are ignored.
    currentTutorialIndex = -1;
}

void TutorialManager::StartTyping(const std::string& text) {
    // Two typing routines at once would overwrite each other's text, as when a step is completed
    // before its instruction is fully typed.
    StopRoutine(typingCoroutine);
    typingCoroutine = StartRoutine(Cor_TypeText(text));
}

// Takes the string by value, because the coroutine outlives the call and needs its own copy across
// the waits.
engine::Routine TutorialManager::Cor_TypeText(std::string fullText) {
    messageBoxText->text.clear();
    const int units = engine::Utf16::Length(fullText);
    for (int typed = 1; typed <= units; ++typed) {
        // A character beyond the basic plane shows once both of its units are in.
        messageBoxText->text = std::string(engine::Utf16::Prefix(fullText, typed));
        co_await engine::WaitSeconds(0.03f);
    }
}

void TutorialManager::HoldEnemies() {
    for (const auto& enemy : StageManager::instance->aliveEnemies) {
        if (enemy) {
            enemy->fallSpeed = 0.0f;
        }
    }
}

void TutorialManager::ReleaseEnemies() {
    for (const auto& enemy : StageManager::instance->aliveEnemies) {
        if (enemy) {
            enemy->fallSpeed = enemy->baseFallSpeed;
        }
    }
}

void TutorialManager::ShowPanel(bool shown) {
    SetActive(tutorialPanel, shown);
    SetActive(tutorialDimd, shown);
    SetActive(messageBox, shown);
}

bool TutorialManager::HasStep(int index) const {
    return index >= 0 && index < static_cast<int>(tutorialData.size());
}

}  // namespace game
