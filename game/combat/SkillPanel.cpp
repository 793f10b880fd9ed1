/*
 * Keeps looking and choosing apart: `ClickSkill` only remembers the button and fills the info
 * panel, and `SelectSkill` later passes the remembered skill to `SkillManager`. Clicking through
 * skills therefore leaves the current one unchanged.
 */
#include "game/combat/SkillPanel.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/SkillButton.h"
#include "game/combat/SkillManager.h"
#include "game/services/Setting.h"

namespace game {
namespace {

constexpr engine::Color kSelected{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// Unset labels are skipped, so a layout may leave some out.
void Show(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

}  // namespace

void SkillPanel::ClickSkill(SkillButton& selectedButtons) {
    selectedButaton = &selectedButtons;
    skillInfoPanel->SetActive(true);
    // The record is read right below, so the button must have a skill set.
    clickSkillData = selectedButtons.skilldata;
    clickSkillicon->sprite = clickSkillData->icon;
    Show(skillName, clickSkillData->skillName);
    Show(skillDescription, clickSkillData->skillDescription);
    Show(detailedExplanation, clickSkillData->detailedExplanation);
    Show(needAttackCountText, std::to_string(clickSkillData->needAttackCount));
}

void SkillPanel::SelectSkill() {
    // Before the first click there is nothing to select; the current skill stays as it is.
    if (!selectedButaton || !clickSkillData) {
        return;
    }
    // All buttons are whitened before the chosen one is tinted; in the reverse order its tint
    // would be lost.
    for (const engine::Handle<engine::Button>& button : skillButtons) {
        if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr) {
            image->color = engine::Color::White();
        }
    }
    if (auto* image = selectedButaton->GetComponent<engine::Image>()) {
        image->color = kSelected;
    }
    icon->sprite = selectedButaton->skilldata->icon;
    SkillManager::instance->currentSkilldata = selectedButaton->skilldata;
    // Both values come from the same click, so skill and gauge size match.
    SkillManager::instance->maxAttackGage = clickSkillData->needAttackCount;
}

void SkillPanel::SettingPanel(bool ac) { Setting::instance->SettingPanel(ac); }

}  // namespace game
