#include "game/content/GameContent.h"

#include "engine/core/World.h"
#include "game/content/IngameScene.h"
#include "game/content/PersistentServices.h"

void RegisterGameContent(engine::World& world) {
    // Until the title and menu exist, the app starts with the persistent services, whose profile
    // sends a player who has not cleared the tutorial straight to the in-game scene.
    world.RegisterScene("Boot", [](engine::World& target) { game::PersistentServices::Build(target); });
    game::IngameScene::Register(world);
}
