#include "game/content/GameContent.h"

#include "engine/core/World.h"

void RegisterGameContent(engine::World& /*world*/) {}
