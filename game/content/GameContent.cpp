#include "game/content/GameContent.h"

#include "engine/core/World.h"
#include "game/content/IngameScene.h"
#include "game/content/PersistentServices.h"

void RegisterGameContent(engine::World& world) {
    world.RegisterScene("Boot", [](engine::World& w) { game::PersistentServices::Build(w); });
    game::IngameScene::Register(world);
}
