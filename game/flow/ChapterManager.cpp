#include "game/flow/ChapterManager.h"

#include "game/flow/Singleton.h"

namespace game {

engine::StrongHandle<ChapterManager> ChapterManager::instance;

void ChapterManager::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

}  // namespace game
