/*
 * Registers the boot scene with BuildStartServices as its builder, which creates the InitManager
 * object before it builds the persistent services.
 */
#include "game/content/BootScene.h"

#include "engine/core/World.h"
#include "game/content/PersistentServices.h"
#include "game/flow/InitManager.h"

namespace game {

void BootScene::Register(engine::World& world) { world.RegisterScene(Name, BuildStartServices); }

void BootScene::BuildStartServices(engine::World& scene) {
    scene.CreateObject("InitManager").AddComponent<InitManager>();
    PersistentServices::Build(scene);
}

}  // namespace game
