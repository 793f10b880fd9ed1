#include "game/services/GhostSkin.h"

#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<GhostSkin> GhostSkin::instance;

void GhostSkin::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

}  // namespace game
