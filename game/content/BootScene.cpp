#include "game/content/BootScene.h"

#include "engine/core/World.h"
#include "game/content/PersistentServices.h"

namespace game {

void BootScene::Register(engine::World& world) { world.RegisterScene(Name, PersistentServices::Build); }

}  // namespace game
