/*
 * Defines the shared instance and claims it, through Singleton, when the component is created.
 */
#include "game/flow/ChapterManager.h"

#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<ChapterManager> ChapterManager::instance;

void ChapterManager::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

}  // namespace game
