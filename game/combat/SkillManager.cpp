#include "game/combat/SkillManager.h"

#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<SkillManager> SkillManager::instance;

void SkillManager::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

void SkillManager::OnSkill() {
    if (currentSkilldata->skillType == SkillType::Multislash) {
        PerkManager::instance->swipe->SkillOn();
    }
}

}  // namespace game
