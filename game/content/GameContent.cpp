#include "game/content/GameContent.h"

#include "engine/core/World.h"
#include "game/content/BootScene.h"
#include "game/content/IngameScene.h"

// The first scene is registered first, so that a plain launch opens it.
void RegisterGameContent(engine::World& world) {
    game::BootScene::Register(world);
    game::IngameScene::Register(world);
}
