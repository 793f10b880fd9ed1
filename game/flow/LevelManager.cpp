/*
 * Collects experience and turns a full bar into a level. `EXPAdd` starts a separate delayed
 * routine per call, so gains that overlap are each added in their own time; each routine updates
 * the bar and then lets `LevelUp` decide.
 */
#include "game/flow/LevelManager.h"

#include <charconv>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/PerkManager.h"

namespace game {
namespace {

// The shortest decimal form of the level: 2 for level 2.
std::string Shortest(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

engine::StrongHandle<LevelManager> LevelManager::instance;

void LevelManager::OnCreate() { instance = this; }

void LevelManager::SetBar(engine::Slider* slider, engine::Text* label) {
    expSlider = slider;
    levelText = label;
}

void LevelManager::EXPAdd(float exp) { StartRoutine(Cor_Exp(exp)); }

engine::Routine LevelManager::Cor_Exp(float exp) {
    co_await engine::WaitSeconds(0.3f);
    currentExp += exp;
    if (expSlider) {
        expSlider->SetValue(currentExp / maxExp);
    }
    LevelUp();
}

// With the defaults, 12 EXP against a maximum of 10 gives level 2, 0 EXP and a next maximum of 15.
// One call grants at most one level. `PerkManager::instance` must exist by the time a bar fills.
void LevelManager::LevelUp() {
    if (currentExp < maxExp) {
        return;
    }
    currentExp = 0.0f;
    maxExp += requiredEXPIncrement;
    currentLevel += 1.0f;
    if (expSlider) {
        expSlider->SetValue(0.0f);
    }
    if (levelText) {
        levelText->text = "Lv." + Shortest(currentLevel);
    }
    PerkManager::instance->PerkPanelActiveTrue();
    PerkManager::instance->GenerateThree();
}

}  // namespace game
