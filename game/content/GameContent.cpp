#include "game/content/GameContent.h"

#include "engine/core/World.h"
#include "game/content/BootScene.h"
#include "game/content/IngameScene.h"
#include "game/content/MenuScene.h"
#include "game/content/StageEditorScene.h"
#include "game/content/TitleScene.h"

// The first scene is registered first, so that a plain launch opens it.
void RegisterGameContent(engine::World& world) {
    game::TitleScene::Register(world);
    game::BootScene::Register(world);
    game::MenuScene::Register(world);
    game::IngameScene::Register(world);
    game::StageEditorScene::Register(world);
}
