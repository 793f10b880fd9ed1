#include "game/content/BootScene.h"

#include "engine/core/World.h"
#include "game/content/PersistentServices.h"
#include "game/flow/InitManager.h"

namespace game {

void BootScene::Register(engine::World& world) {
    world.RegisterScene(Name, [](engine::World& scene) {
        // The designer tables open first, so the menu's prices are there whatever comes next.
        scene.CreateObject("InitManager").AddComponent<InitManager>();
        PersistentServices::Build(scene);
    });
}

}  // namespace game
