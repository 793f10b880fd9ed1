/*
 * Hands this component and the shared `instance` to `Singleton::ClaimPersistent` at creation.
 */
#include "game/flow/GhostSkin.h"

#include "game/flow/Singleton.h"

namespace game {

engine::StrongHandle<GhostSkin> GhostSkin::instance;

void GhostSkin::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

}  // namespace game
