/*
 * Copies the current skill's icon once, at creation, so a skill chosen later does not change the
 * picture; a press is passed on to SkillManager.
 */
#include "game/combat/IngameSKillButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/combat/SkillManager.h"

namespace game {

void IngameSKillButton::OnCreate() {
    image = GetComponent<engine::Image>();
    if (image && SkillManager::instance.IsAlive() && SkillManager::instance->currentSkilldata) {
        image->sprite = SkillManager::instance->currentSkilldata->icon;
    }
}

void IngameSKillButton::SkillOn() { SkillManager::instance->OnSkill(); }

}  // namespace game
