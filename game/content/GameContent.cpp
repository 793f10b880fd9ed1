#include "game/content/GameContent.h"

#include "engine/core/World.h"
#include "game/content/BootScene.h"

// Registered first, so that a plain launch opens it.
void RegisterGameContent(engine::World& world) { game::BootScene::Register(world); }
