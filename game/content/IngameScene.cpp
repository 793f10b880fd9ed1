/*
 * Registers the in-game scene with its templates, and builds the scene's objects when the world
 * opens it. Register passes one sprite cache to the template builders and keeps it in the scene's
 * callback. Build first creates the managers, then lets the field, the interface and the rigs
 * write their objects into the managers' fields, so the managers have to exist by then. The field
 * is laid out in world units and the interface in canvas pixels; ScreenTarget joins the two,
 * giving pickups a world object to fly to.
 */
#include "game/content/IngameScene.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/CameraShake.h"
#include "game/combat/EnemyFactory.h"
#include "game/combat/PerkManager.h"
#include "game/combat/SpriteCutSpawner.h"
#include "game/combat/Tower.h"
#include "game/content/AllyRig.h"
#include "game/content/EffectTemplates.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/InfinityField.h"
#include "game/content/IngamePools.h"
#include "game/content/MonkeyBossRig.h"
#include "game/content/PerkEffectTemplates.h"
#include "game/content/PerkPanelRig.h"
#include "game/content/PersistentServices.h"
#include "game/content/MovingFruitParts.h"
#include "game/content/SkillRig.h"
#include "game/content/StageLists.h"
#include "game/content/SwipeRig.h"
#include "game/content/TutorialRig.h"
#include "game/flow/ComboManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SaveManager.h"
#include "game/flow/ScreenAnchor.h"
#include "game/flow/SimpleTimer.h"
#include "game/flow/StageManager.h"
#include "game/services/ObjectPool.h"
#include "game/services/WorldText.h"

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
constexpr int kComboOrder = 40;

// The level bar's 900 × 40 canvas pixels as world units, a little taller so orbs meet it.
constexpr engine::Vector2 kExpBarTouchSize{4.7f, 0.35f};

// The ground box spans y -5.0 to -3.8 (-4.4 ± 0.6), so its top lies 0.8 below the danger line at
// -3.0. Moving either value changes that gap.
constexpr float kGroundY = -4.4f;
constexpr engine::Vector2 kGroundSize{6.0f, 1.2f};
constexpr float kDangerLineY = -3.0f;
constexpr float kDangerLineRestAlpha = 0.35f;
// Centre of each wall. With a width of 0.4 the inner faces stand at ±2.75, which leaves 5.5 units
// between them. The ground reaches ±3.0 and so passes under both walls without a gap in the
// corners.
constexpr float kWallX = 2.95f;
// The top barrier is 0.4 thick and covers y 5.0 to 5.4. Infinity Mode's spawn points, at y 5.6,
// lie above its upper edge.
constexpr float kTopY = 5.2f;

// Makes a world object with one sprite; the object comes back active, and callers hide, tint or
// scale it themselves.
SceneObject& Sprite(engine::World& world, SpriteCache& sprites, const char* name, const char* file, int order,
                    Vector3 position, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    auto* look = object.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load(file);
    look->sortingOrder = order;
    return object;
}

// An empty, inactive object that gives a manager's field something to point at and switch on.
SceneObject& Hidden(engine::World& world, const char* name, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.SetActive(false);
    return object;
}

// A collider without art on a named layer. Collision rules are set per layer, so the name passed
// here decides what the barrier meets; both walls share one.
SceneObject& Barrier(engine::World& world, const char* name, const char* layer, Vector3 position, engine::Vector2 size) {
    SceneObject& object = world.CreateObject(name);
    object.SetLayer(engine::PhysicsWorld::Of(world).GetLayers().Add(layer));
    object.GetTransform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
}

// UI objects: canvas pixels of a 1080 × 1920 reference, anchored and pivoted at `anchor`.
SceneObject& UiObject(SceneObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 position,
                      engine::Vector2 size) {
    SceneObject& object = parent.CreateChild(name);
    // The same point serves as both anchors and as the pivot, so `position` is the offset from a
    // point of the parent to the same point of this rectangle. At the top right, (-40, -40)
    // therefore means a margin of 40 pixels to both edges, whatever the size.
    object.AddComponent<engine::RectTransform>()->SetLayout(anchor, anchor, anchor, position, size);
    return object;
}

// The box is 460 × 100 whatever the text; a caller short of room resizes it afterwards. A label
// takes no presses, so one on a button's text reaches the button.
engine::Text* Label(SceneObject& parent, const char* name, std::string text, engine::Vector2 anchor,
                    engine::Vector2 position, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* label = UiObject(parent, name, anchor, position, {460.0f, 100.0f}).AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = 60;
    label->alignment = alignment;
    label->color = engine::Color::White();
    label->raycastTarget = false;
    return label;
}

// An image that only shows something: a press on it goes on to the field and may start a swipe.
engine::Image& DisplayImage(SceneObject& object, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return *image;
}

// A number of the HUD with its icon just left of it.
SceneObject& HudIcon(SceneObject& canvas, SpriteCache& sprites, const char* name, const char* file,
                     engine::Vector2 anchor, engine::Vector2 position) {
    SceneObject& icon = UiObject(canvas, name, anchor, position, {72.0f, 72.0f});
    DisplayImage(icon, engine::Color::White()).sprite = sprites.Load(file);
    return icon;
}

// One line of a result panel: its caption on the left, the counted value on the right.
engine::Text* ResultLine(SceneObject& panel, const char* caption, const char* name, std::string start, float y) {
    const engine::Vector2 middle{0.5f, 0.5f};
    // Both boxes are 460 wide and centred 250 from the middle: the caption spans -480 to -20 and
    // ends at its right edge, the value spans 20 to 480 and starts at its left edge. The texts
    // thus meet around a 40-pixel gap, however long they are.
    engine::Text* label = Label(panel, (std::string(name) + "Caption").c_str(), caption, middle, {-250.0f, y},
                                engine::TextAnchor::MiddleRight);
    label->fontSize = 44;
    label->color = engine::Color(0.78f, 0.78f, 0.78f, 1.0f);
    return Label(panel, name, std::move(start), middle, {250.0f, y}, engine::TextAnchor::MiddleLeft);
}

// Covers the whole canvas and starts hidden. Unlike DisplayImage, the dark backdrop keeps taking
// presses, so one beside the buttons does not start a swipe on the field below.
SceneObject& Panel(SceneObject& canvas, const char* name) {
    SceneObject& panel = canvas.CreateChild(name);
    panel.AddComponent<engine::RectTransform>()->StretchToParent();
    panel.AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.75f);
    panel.SetActive(false);
    return panel;
}

// `position` counts from the middle of the parent. The coloured image is the area that takes the
// press, as the label on it lets presses through.
SceneObject& UiButton(SceneObject& parent, const char* name, const char* text, engine::Vector2 position,
                      engine::Color color, std::function<void()> onClick) {
    const engine::Vector2 middle{0.5f, 0.5f};
    SceneObject& button = UiObject(parent, name, middle, position, {560.0f, 140.0f});
    button.AddComponent<engine::Image>()->color = color;
    button.AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    Label(button, "Text", text, middle, {});
    return button;
}

// A world object kept on the screen point of a canvas rectangle, for pickups to fly to.
SceneObject& ScreenTarget(engine::World& world, const char* name, SceneObject& rect) {
    // `rect` needs a RectTransform, since the anchor follows that component and not the object
    // itself.
    SceneObject& target = world.CreateObject(name);
    target.AddComponent<ScreenAnchor>()->target = rect.GetComponent<engine::RectTransform>();
    return target;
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

// Fills the stage's pointers to the backgrounds, the danger line and the monkey, and sets the
// fruit's collision rule.
void BuildField(engine::World& world, SpriteCache& sprites, StageManager& stage) {
    SceneObject& backgrounds = world.CreateObject("Backgrounds");
    const auto background = [&](const char* name, const char* file) {
        SceneObject& object = Sprite(world, sprites, name, file, kBackgroundOrder, {}, &backgrounds);
        object.SetActive(false);
        return &object;
    };
    // The five backgrounds lie on the same spot at the same sorting order and start hidden, so
    // just the one that gets activated should show.
    stage.chapter1Background = background("Chapter1Background", "FieldBackgroundChapter1.svg");
    stage.chapter2Background = background("Chapter2Background", "FieldBackgroundChapter2.svg");
    stage.chapter3Background = background("Chapter3Background", "FieldBackgroundChapter3.svg");
    stage.goldDungeonBackground = background("GoldDungeonBackground", "FieldBackgroundGoldDungeon.svg");
    stage.infinityBackground = background("InfinityBackground", "FieldBackgroundInfinity.svg");

    // No fruit reacts to touching another, so the crowd's fruit never meet each other: a full
    // screen overlaps nearly every pair.
    engine::Layers& layers = engine::PhysicsWorld::Of(world).GetLayers();
    // This switches off fruit against fruit alone; the fruit's contacts with the ground, the walls
    // and the top keep their settings.
    const int fruit = layers.Add("Enemy");
    layers.SetCollision(fruit, fruit, false);
    SceneObject& ground = Barrier(world, "Ground", "Ground", {0.0f, kGroundY, 0.0f}, kGroundSize);
    auto* groundLook = ground.AddComponent<engine::SpriteRenderer>();
    groundLook->sprite = sprites.Load("Ground.svg");
    groundLook->sortingOrder = kGroundOrder;
    ground.AddComponent<Tower>();
    // The walls are 30 tall around y 5, so they run from -10 to 20 and also hold fruit that is
    // still above the screen.
    Barrier(world, "WallLeft", "Wall", {-kWallX, 5.0f, 0.0f}, {0.4f, 30.0f});
    Barrier(world, "WallRight", "Wall", {kWallX, 5.0f, 0.0f}, {0.4f, 30.0f});
    Barrier(world, "Top", "Top", {0.0f, kTopY, 0.0f}, {2.0f * kWallX, 0.4f});

    SceneObject& line =
        Sprite(world, sprites, "DangerLine", "DangerLine.svg", kDangerLineOrder, {0.0f, kDangerLineY, 0.0f});
    // Changes the opacity alone and leaves the sprite's colour as it is.
    line.GetComponent<engine::SpriteRenderer>()->color.a = kDangerLineRestAlpha;
    stage.SetDangerLine(&line);

    SceneObject& monkey = Sprite(world, sprites, "Monkey", "Monkey.svg", kMonkeyOrder, {2.2f, -3.3f, 0.0f});
    monkey.GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
    MonkeyBossRig::DressMonkey(monkey, sprites);
    stage.monkey = &monkey;
}

// The run's clock, the combo pop-up and the level bar, whose world target the EXP orbs touch.
void BuildRunCounters(engine::World& world, SceneObject& canvas, GameManager& run) {
    // The timer writes into a HUD label whose top edge hangs 150 pixels below the screen's.
    auto* timer = world.CreateObject("SimpleTimer").AddComponent<SimpleTimer>();
    timer->SetTimeText(
        Label(canvas, "TimeText", "00:00", {0.5f, 1.0f}, {0.0f, -150.0f}, engine::TextAnchor::UpperCenter));
    run.timer = timer;

    // The combo is text in the world, not on the canvas, so it is sorted among the field's
    // sprites: 40 puts it over the danger line at 5.
    SceneObject& combo = world.CreateObject("ComboText");
    auto* comboLabel = combo.AddComponent<WorldText>();
    comboLabel->size = 0.5f;
    comboLabel->color = engine::Color::FromBytes(255, 152, 0);
    comboLabel->sortingOrder = kComboOrder;
    world.CreateObject("ComboManager").AddComponent<ComboManager>()->SetComboText(comboLabel);

    const engine::Vector2 bottom{0.5f, 0.0f};
    SceneObject& bar = UiObject(canvas, "EXPSlider", bottom, {0.0f, 60.0f}, {900.0f, 40.0f});
    DisplayImage(bar, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    SceneObject& fill = bar.CreateChild("Fill");
    fill.AddComponent<engine::RectTransform>()->StretchToParent();
    DisplayImage(fill, engine::Color::FromBytes(24, 255, 255));
    // The slider shows progress by resizing the fill. It is not interactable, so the player can't
    // drag the level bar.
    auto* slider = bar.AddComponent<engine::Slider>();
    slider->fillRect = fill.GetComponent<engine::RectTransform>();
    slider->interactable = false;
    engine::Text* level = Label(canvas, "LevelText", "Lv.1", bottom, {0.0f, 120.0f});
    world.CreateObject("LevelManager").AddComponent<LevelManager>()->SetBar(slider, level);

    // The bar on the canvas has no collider; this world object stands in for it, following its
    // screen point and carrying the tag, the layer and the trigger.
    SceneObject& target = ScreenTarget(world, "EXPSliderTarget", bar);
    target.SetTag("EXPSlider");
    // Orbs meet the bar and nothing else.
    engine::Layers& layers = engine::PhysicsWorld::Of(world).GetLayers();
    const int pickups = layers.Add("Pickup");
    const int bars = layers.Add("PickupTarget");
    // The loop runs over every layer index, named or not, so a layer added later also starts out
    // ignoring pickups. Pickups ignore each other too, because their own index is not `bars`.
    for (int layer = 0; layer < engine::Layers::MaxLayers; ++layer) {
        layers.SetCollision(pickups, layer, layer == bars);
    }
    target.SetLayer(bars);
    auto* touch = target.AddComponent<engine::BoxCollider>();
    // The screen's 1920 pixels are 10 world units, so 900 × 40 pixels come to about 4.69 × 0.21
    // units. The box has to be changed along with the bar's size.
    touch->SetSize(kExpBarTouchSize);
    // A trigger reports the touch without pushing the orb away.
    touch->SetTrigger(true);
    run.expSlider = &target;
}

// Builds the HUD and the panels, and hands their labels and objects to the stage and the run.
// Returns the HUD's canvas, not the panels' one, for the tutorial to build on.
SceneObject& BuildInterface(engine::World& world, SpriteCache& sprites, StageManager& stage, GameManager& run,
                            PerkManager& perks) {
    using engine::TextAnchor;
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    const engine::Vector2 topLeft{0.0f, 1.0f};
    const engine::Vector2 topRight{1.0f, 1.0f};
    const engine::Vector2 top{0.5f, 1.0f};
    const engine::Vector2 middle{0.5f, 0.5f};
    const engine::Color go = engine::Color::FromBytes(67, 160, 71);
    const engine::Color leave = engine::Color::FromBytes(96, 125, 139);
    // The alive count has room for three digits between its fruit and the right edge.
    engine::Text* alive = Label(canvas, "AliveEnemiesText", "0", topRight, {-40.0f, -40.0f}, TextAnchor::UpperRight);
    // At 110 wide the label spans 150 to 40 pixels from the right edge, and the icon ends at 160,
    // 10 pixels further left. The usual 460 would lay the label's box across the icon.
    alive->GetComponent<engine::RectTransform>()->SetSizeDelta({110.0f, 100.0f});
    HudIcon(canvas, sprites, "AliveEnemiesIcon", "Apple.svg", topRight, {-160.0f, -52.0f});
    stage.SetLabels(Label(canvas, "StageText", "STAGE0", topLeft, {40.0f, -40.0f}, TextAnchor::UpperLeft), alive);
    // The gold counts from just right of its coin, where the coin pickups fly to.
    run.gainedGoldText = Label(canvas, "GainedGoldText", "0", top, {240.0f, -40.0f}, TextAnchor::UpperLeft);
    // The coin is 72 wide around -40 and so ends at -4; the gold label is 460 wide around 240 and
    // starts at 10. The digits grow to the right, away from the coin.
    SceneObject& coin = HudIcon(canvas, sprites, "GoldUIPos", "GoldCoin.svg", top, {-40.0f, -52.0f});
    run.goldUIPos = &ScreenTarget(world, "GoldTarget", coin);
    BuildRunCounters(world, canvas, run);

    // The panels have a canvas of their own, drawn over the HUD's: whatever the HUD holds, a
    // panel covers it whole.
    SceneObject& panels = world.CreateObject("PanelCanvas");
    panels.AddComponent<engine::Canvas>()->sortingOrder = 1;

    SceneObject& gameOver = Panel(panels, "GameOverPanel");
    Label(gameOver, "Title", "GAME OVER", middle, {0.0f, 420.0f});
    // The starting texts are placeholders until the run writes its results. The clear panel reuses
    // the same child names, which is why the run is given each label itself.
    run.gameOverResultStageText = ResultLine(gameOver, "Stages cleared", "ResultStageText", "0", 220.0f);
    run.gameOverResultComboText = ResultLine(gameOver, "Fruit sliced", "ResultComboText", "COMBO 0", 100.0f);
    run.gameOverResultTimeText = ResultLine(gameOver, "Run time", "ResultTimeText", "TIME 00:00", -20.0f);
    run.gameOverGoldText = ResultLine(gameOver, "Gold earned", "ResultGoldText", "0", -140.0f);
    // The click comes long after this function has returned, so the callback carries its own
    // handle by value.
    engine::Handle<StageManager> controller = &stage;
    UiButton(gameOver, "ResurrectionButton", "RESURRECTION", {0.0f, -360.0f}, go,
             [controller] { controller->Resurrection(); });
    engine::Handle<GameManager> results = &run;
    // The gold is added before the scene changes. The menu buttons of all three panels keep to
    // this order.
    UiButton(gameOver, "MenuButton", "MENU", {0.0f, -540.0f}, leave, [results] {
        results->AddMainGold();
        results->RoadScene("02.Menu");
    });
    // The game-over panel goes to the stage, while the clear panel goes to the run.
    stage.SetGameOverPanel(&gameOver);

    SceneObject& gameClear = Panel(panels, "GameClearPanel");
    Label(gameClear, "Title", "STAGE CLEAR", middle, {0.0f, 420.0f});
    run.gameClearResultStageText = ResultLine(gameClear, "Stages cleared", "ResultStageText", "0", 220.0f);
    run.gameClearResultComboText = ResultLine(gameClear, "Fruit sliced", "ResultComboText", "COMBO 0", 100.0f);
    run.gameClearResultTimeText = ResultLine(gameClear, "Run time", "ResultTimeText", "TIME 00:00", -20.0f);
    run.gameClearGoldTimeText = ResultLine(gameClear, "Gold earned", "ResultGoldText", "0", -140.0f);
    run.gameClearClearGoldText = ResultLine(gameClear, "Clear bonus", "ClearGoldText", "0", -260.0f);
    // A cleared stage also earns the bonus: AddClearGold runs ahead of AddMainGold, and leaving
    // the scene still comes last.
    UiButton(gameClear, "MenuButton", "MENU", {0.0f, -480.0f}, leave, [results] {
        results->AddClearGold();
        results->AddMainGold();
        results->RoadScene("02.Menu");
    });
    run.gameClearPanel = &gameClear;

    SceneObject& pause = Panel(panels, "PausePanel");
    Label(pause, "Title", "PAUSE", middle, {0.0f, 420.0f});
    // Neither manager gets the pause panel. It is shown and hidden by the two callbacks that hold
    // this handle.
    engine::Handle<SceneObject> pausePanel = &pause;
    // Undoes what the pause button did, in reverse: the panel goes first, then time runs again.
    UiButton(pause, "ContinueButton", "CONTINUE", {0.0f, 0.0f}, go, [results, pausePanel] {
        pausePanel->SetActive(false);
        results->TimeScaleContinue();
    });
    UiButton(pause, "MenuButton", "MENU", {0.0f, -200.0f}, leave, [results] {
        results->AddMainGold();
        results->RoadScene("02.Menu");
    });
    // The button belongs to the HUD's canvas, so an open panel covers it and it can't be pressed a
    // second time. It starts 160 pixels from the top, 20 below the box of the alive count.
    SceneObject& pauseButton = UiObject(canvas, "PauseButton", topRight, {-40.0f, -160.0f}, {110.0f, 110.0f});
    pauseButton.AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.6f);
    pauseButton.AddComponent<engine::Button>()->onClick.AddListener([results, pausePanel] {
        results->TimeScalePause();
        pausePanel->SetActive(true);
    });
    Label(pauseButton, "Text", "II", middle, {});
    // Takes the addresses of the three panels, so it has to come after them.
    PerkPanelRig::Build(canvas, panels, sprites, perks, {&gameOver, &gameClear, &pause});

    run.lastEffectVolume = &Hidden(world, "LastEffectVolume");
    run.gameOverVolume = &Hidden(world, "GameOverVolume");
    run.skillEffect = &Hidden(world, "SkillEffect");
    return canvas;
}

// The order matters here: the managers come first, then the field and the interface that fill
// them, then the rigs that use the perks, the run or the canvas.
void Build(engine::World& world, SpriteCache& sprites) {
    // Started on its own (straight from the command line), the scene is the game's first scene
    // and brings the services that one would have left behind.
    if (!SaveManager::instance.IsAlive()) {
        PersistentServices::Build(world);
    }
    BuildCamera(world);
    // The list refers to templates by tag, so they have to be registered in this world for the
    // pools to have something to copy.
    world.CreateObject("ObjectPool").AddComponent<ObjectPool>()->poolList = IngamePools::List();
    auto* perks = world.CreateObject("PerkManager").AddComponent<PerkManager>();

    auto* factory = world.CreateObject("EnemyFactory").AddComponent<EnemyFactory>();
    factory->enemyPrefabs = EnemyTemplates::FactoryList();

    auto* run = world.CreateObject("GameManager").AddComponent<GameManager>();
    auto* pieces = world.CreateObject("SpriteCutSpawner").AddComponent<SpriteCutSpawner>();
    // One cut material, held by a shared pointer, for the spawner of the sliced pieces.
    pieces->multiCutMat = std::make_shared<engine::Material>("MultiCut", engine::MaterialPreset::SpriteCut);
    auto* stage = world.CreateObject("StageManager").AddComponent<StageManager>();
    stage->enemyFactory = factory;
    stage->stageData = StageLists::Chapter1();
    stage->stage2Data = StageLists::Chapter2();
    stage->stage3Data = StageLists::Chapter3();
    stage->goldDungeonData = StageLists::GoldDungeon();
    // The clear bonus rises by 500 with each chapter. The gold dungeon gets no value here.
    stage->chapter1ClearGold = 500;
    stage->chapter2ClearGold = 1000;
    stage->chapter3ClearGold = 1500;

    BuildField(world, sprites, *stage);
    // Adds its spawn points to the stage's list without clearing it, so it must run once per stage
    // manager.
    InfinityField::Build(world, *stage);
    SceneObject& canvas = BuildInterface(world, sprites, *stage, *run, *perks);
    stage->SetBoss(&MonkeyBossRig::Build(world, sprites));
    SwipeRig::Build(world, sprites, *perks, *run);
    SkillRig::Build(world, sprites, *run);
    AllyRig::Build(world, sprites, *perks);
    // Needs the HUD's canvas, so it can't move ahead of BuildInterface.
    TutorialRig::Build(world, sprites, canvas);
}

}  // namespace

// Makes a new sprite cache over the world's own sprites folder, used by this registration alone.
void IngameScene::Register(engine::World& world) {
    Register(world, std::make_shared<SpriteCache>(engine::FileServices::In(world).Assets().SpritesFolder().string()));
}

// Templates and scene draw on the same cache, so a sprite loaded for one can serve the other.
void IngameScene::Register(engine::World& world, std::shared_ptr<SpriteCache> sprites) {
    EnemyTemplates::Register(world, sprites);
    MovingFruitParts::RegisterTemplates(world);
    AllyRig::RegisterTemplates(world, sprites);
    EffectTemplates::Register(world, sprites);
    PerkEffectTemplates::Register(world, sprites);
    IngamePools::RegisterTemplates(world);
    SwipeRig::RegisterTemplates(world, sprites);
    PerkPanelRig::RegisterTemplates(world, sprites);
    // The callback holds the shared pointer by value, which keeps the cache alive for as long as
    // the scene stays registered. Build can therefore work with a plain reference.
    world.RegisterScene(Name, [sprites](engine::World& target) { Build(target, *sprites); });
}

}  // namespace game
