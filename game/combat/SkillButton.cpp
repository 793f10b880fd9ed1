/*
 * Forwards clicks to the panel; the listener holds a handle, so a click after this component is
 * gone does nothing.
 */
#include "game/combat/SkillButton.h"

#include "engine/ui/Button.h"
#include "game/combat/SkillPanel.h"

namespace game {

void SkillButton::OnFirstFrame() {
    button = GetComponent<engine::Button>();
    const engine::Handle<SkillButton> self = this;
    button->onClick.AddListener([self] {
        if (self) {
            self->OnClick();
        }
    });
}

void SkillButton::OnClick() { skillPanel->ClickSkill(*this); }

}  // namespace game
