#include "game/combat/SkillManager.h"

#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<SkillManager> SkillManager::instance;

void SkillManager::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

}  // namespace game
