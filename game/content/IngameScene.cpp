#include "game/content/IngameScene.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CameraShake.h"
#include "game/combat/EnemyFactory.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Tower.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/IngamePools.h"
#include "game/content/StageLists.h"
#include "game/flow/ComboManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/StageManager.h"
#include "game/flow/TextLabel.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::SpriteCache;
using engine::Vector3;

// Sorting orders: backgrounds behind everything, then the ground, the line, the fruit.
constexpr int kBackgroundOrder = -100;
constexpr int kGroundOrder = -10;
constexpr int kMonkeyOrder = -5;
constexpr int kDangerLineOrder = 5;

constexpr float kGroundY = -4.4f;
constexpr float kDangerLineY = -3.0f;
constexpr float kDangerLineRestAlpha = 0.35f;
constexpr float kWallX = 3.0f;
constexpr float kTopY = 16.0f;

SceneObject& Sprite(engine::World& world, SpriteCache& sprites, const char* name, const char* file, int order,
                    Vector3 position, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    auto* look = object.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load(file);
    look->sortingOrder = order;
    return object;
}

TextLabel* Label(SceneObject& parent, const char* name, std::string text) {
    auto* label = parent.CreateChild(name).AddComponent<TextLabel>();
    label->text = std::move(text);
    return label;
}

SceneObject& Hidden(engine::World& world, const char* name, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

void BuildCamera(engine::World& world) {
    SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    auto* shake = cameraObject.AddComponent<CameraShake>();
    shake->mainCamera = camera;
}

void BuildField(engine::World& world, SpriteCache& sprites, StageManager& stage) {
    SceneObject& backgrounds = world.CreateObject("Backgrounds");
    const auto background = [&](const char* name, const char* file) {
        SceneObject& object = Sprite(world, sprites, name, file, kBackgroundOrder, {}, &backgrounds);
        object.SetActive(false);
        return &object;
    };
    stage.chapter1Background = background("Chapter1Background", "BackgroundChapter1.svg");
    stage.chapter2Background = background("Chapter2Background", "BackgroundChapter2.svg");
    stage.chapter3Background = background("Chapter3Background", "BackgroundChapter3.svg");
    stage.goldDungeonBackground = background("GoldDungeonBackground", "BackgroundGoldDungeon.svg");
    stage.infinityBackground = background("InfinityBackground", "BackgroundInfinity.svg");

    SceneObject& ground = Sprite(world, sprites, "Ground", "Ground.svg", kGroundOrder, {0.0f, kGroundY, 0.0f});
    ground.AddComponent<Tower>();
    world.CreateObject("WallLeft").GetTransform().SetPosition({-kWallX, 0.0f, 0.0f});
    world.CreateObject("WallRight").GetTransform().SetPosition({kWallX, 0.0f, 0.0f});
    world.CreateObject("Top").GetTransform().SetPosition({0.0f, kTopY, 0.0f});

    SceneObject& line =
        Sprite(world, sprites, "DangerLine", "DangerLine.svg", kDangerLineOrder, {0.0f, kDangerLineY, 0.0f});
    line.GetComponent<engine::SpriteRenderer>()->color.a = kDangerLineRestAlpha;
    stage.SetDangerLine(&line);

    SceneObject& monkey = Sprite(world, sprites, "Monkey", "Monkey.svg", kMonkeyOrder, {2.2f, -3.3f, 0.0f});
    monkey.GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
    stage.monkey = &monkey;
    stage.SetBoss(&Hidden(world, "EnemyMonkeyBoss"));
}

void BuildInterface(engine::World& world, StageManager& stage, GameManager& run) {
    SceneObject& canvas = world.CreateObject("Canvas");
    stage.SetLabels(Label(canvas, "StageText", "STAGE0"), Label(canvas, "AliveEnemiesText", "0"));
    run.gainedGoldText = Label(canvas, "GainedGoldText", "0");
    run.goldUIPos = &canvas.CreateChild("GoldUIPos");
    run.expSlider = &canvas.CreateChild("EXPSlider");

    SceneObject& gameOver = Hidden(world, "GameOverPanel", &canvas);
    run.gameOverResultStageText = Label(gameOver, "ResultStageText", "0");
    run.gameOverResultComboText = Label(gameOver, "ResultComboText", "COMBO 0");
    run.gameOverResultTimeText = Label(gameOver, "ResultTimeText", "TIME 00:00");
    run.gameOverGoldText = Label(gameOver, "ResultGoldText", "0");
    gameOver.CreateChild("ResurrectionButton");
    stage.SetGameOverPanel(&gameOver);

    SceneObject& gameClear = Hidden(world, "GameClearPanel", &canvas);
    run.gameClearResultStageText = Label(gameClear, "ResultStageText", "0");
    run.gameClearResultComboText = Label(gameClear, "ResultComboText", "COMBO 0");
    run.gameClearResultTimeText = Label(gameClear, "ResultTimeText", "TIME 00:00");
    run.gameClearGoldTimeText = Label(gameClear, "ResultGoldText", "0");
    run.gameClearClearGoldText = Label(gameClear, "ClearGoldText", "0");
    run.gameClearPanel = &gameClear;

    run.lastEffectVolume = &Hidden(world, "LastEffectVolume");
    run.gameOverVolume = &Hidden(world, "GameOverVolume");
    run.clock = &Hidden(world, "Clock");
    run.skillEffect = &Hidden(world, "SkillEffect");
    run.blackHole = &Hidden(world, "BlackHole");
}

void Build(engine::World& world, SpriteCache& sprites) {
    BuildCamera(world);
    world.CreateObject("ObjectPool").AddComponent<ObjectPool>()->poolList = IngamePools::List();
    world.CreateObject("PerkManager").AddComponent<PerkManager>();

    auto* factory = world.CreateObject("EnemyFactory").AddComponent<EnemyFactory>();
    factory->enemyPrefabs = EnemyTemplates::FactoryList();

    auto* run = world.CreateObject("GameManager").AddComponent<GameManager>();
    world.CreateObject("ComboManager").AddComponent<ComboManager>();
    world.CreateObject("LevelManager").AddComponent<LevelManager>();
    auto* stage = world.CreateObject("StageManager").AddComponent<StageManager>();
    stage->enemyFactory = factory;
    stage->stageData = StageLists::Chapter1();
    stage->stage2Data = StageLists::Chapter2();
    stage->stage3Data = StageLists::Chapter3();
    stage->goldDungeonData = StageLists::GoldDungeon();
    stage->chapter1ClearGold = 500;
    stage->chapter2ClearGold = 1000;
    stage->chapter3ClearGold = 1500;

    BuildField(world, sprites, *stage);
    BuildInterface(world, *stage, *run);
}

}  // namespace

void IngameScene::Register(engine::World& world) {
    Register(world, std::make_shared<SpriteCache>(engine::FileServices::In(world).Assets().SpritesFolder().string()));
}

void IngameScene::Register(engine::World& world, std::shared_ptr<SpriteCache> sprites) {
    EnemyTemplates::Register(world, sprites);
    IngamePools::RegisterTemplates(world);
    world.RegisterScene(Name, [sprites](engine::World& target) { Build(target, *sprites); });
}

}  // namespace game
