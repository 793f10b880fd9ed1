/*
 * Registers the stage editor's enemy templates and its scene, and lets the pointer pick placed
 * enemies. Register stores callbacks in the world; the scene callback runs Build, which creates
 * the camera, background, canvas and StageEditor, fills the editor's template names and icons, and
 * has BuildBar make the controls. The kind number ties these together: it gives the template name,
 * the sprite file and the place in the editor's fields. InstallPointerPicker is a separate step,
 * and its picker finds nothing outside the editor's scene.
 */
#include "game/content/StageEditorScene.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/EnemyType.h"
#include "game/content/MenuWidgets.h"
#include "game/flow/MonsterDrag.h"
#include "game/flow/StageEditor.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteCache;
using engine::Vector2;

// Must match the EnemyType values counted from 0, and the length and order of the two tables in
// Build.
constexpr int kKindCount = 11;
constexpr int kEnemyOrder = 10;
// The game spawns a stage's enemies 5 units above their editor places; the field is drawn that
// much lower, so a layout reads as it will play.
constexpr float kFieldOffsetY = -5.0f;

// Expects a kind from 0 to kKindCount - 1; the result is the stem of both the template name and
// the SVG file name.
std::string KindName(int kind) { return ToString(static_cast<EnemyType>(kind)); }

// Registers one template per kind. All of them hold the same selection material object, so a
// change to it is not limited to one kind.
void RegisterEditorTemplates(engine::World& world, const std::shared_ptr<SpriteCache>& sprites) {
    // Tinted gold while selected, under the controller's brightening.
    const auto selected = std::make_shared<engine::Material>("EditorSelected", engine::MaterialPreset::Sprite);
    selected->SetColor("_Color", Color(1.0f, 0.85f, 0.4f));
    for (int kind = 0; kind < kKindCount; ++kind) {
        const std::string name = KindName(kind);
        // Captures by value: the callback can run after this function has returned, and its copy
        // of the pointer keeps the sprite cache alive.
        world.RegisterTemplate(name + "_Editor", [sprites, selected, name](SceneObject& root) {
            auto* look = root.AddComponent<engine::SpriteRenderer>();
            look->sprite = sprites->Load(name + ".svg");
            look->sortingOrder = kEnemyOrder;
            auto* body = root.AddComponent<engine::CircleCollider>();
            // The picker finds an enemy by this circle, so the area that can be grabbed reaches
            // 0.45 units from its centre. As a trigger it does not push other bodies.
            body->SetRadius(0.45f);
            body->SetTrigger(true);
            SceneObject& marker = root.GetWorld().CreateObject("xy", &root);
            auto* cross = marker.AddComponent<engine::SpriteRenderer>();
            cross->sprite = sprites->Load("Midpoint.svg");
            cross->sortingOrder = kEnemyOrder + 1;
            auto* drag = root.AddComponent<MonsterDrag>();
            drag->xy = &marker;
            drag->selectMaterial = selected;
        });
    }
}

SceneObject& FieldSprite(engine::World& world, SpriteCache& sprites, const char* name, const char* file, int order,
                         float y) {
    SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition({0.0f, y, 0.0f});
    auto* look = object.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load(file);
    look->sortingOrder = order;
    return object;
}

// The bar has two rows: the dropdown and the file name are placed from its upper left corner, the
// buttons and the slider from its lower left. The controls are stored in the editor's fields,
// except Play, which calls the editor directly.
void BuildBar(SceneObject& canvas, StageEditor& editor) {
    const Color ink = Color::FromBytes(40, 40, 40);
    SceneObject& bar = MenuWidgets::Box(canvas, "EditorBar", MenuWidgets::Top, {0.0f, 0.0f}, {1080.0f, 300.0f},
                                        Color::FromBytes(30, 34, 48, 230));

    SceneObject& kind = MenuWidgets::Box(bar, "EnemyDropdown", {0.0f, 1.0f}, {30.0f, -30.0f}, {330.0f, 100.0f},
                                         Color::FromBytes(245, 245, 245));
    auto* dropdown = kind.AddComponent<engine::Dropdown>();
    dropdown->captionText = &MenuWidgets::Label(kind, "Label", "", {0.0f, 0.5f}, {110.0f, 0.0f}, {210.0f, 90.0f}, 40);
    dropdown->captionText->color = ink;
    SceneObject& icon = MenuWidgets::Rect(kind, "Icon", {0.0f, 0.5f}, {15.0f, 0.0f}, {80.0f, 80.0f});
    dropdown->captionImage = icon.AddComponent<engine::Image>();
    editor.enemyDropdown = dropdown;

    SceneObject& field = MenuWidgets::Box(bar, "FileNameField", {0.0f, 1.0f}, {390.0f, -30.0f}, {660.0f, 100.0f},
                                          Color::FromBytes(224, 224, 224));
    auto* input = field.AddComponent<engine::InputField>();
    input->textComponent = &MenuWidgets::Label(field, "Text", "", MenuWidgets::Middle, {}, {620.0f, 90.0f}, 44);
    input->textComponent->color = ink;
    input->placeholder = &MenuWidgets::Label(field, "Placeholder", "stage file name", MenuWidgets::Middle, {},
                                             {620.0f, 90.0f}, 40);
    input->placeholder->color = Color::FromBytes(140, 140, 140);
    editor.fileNameField = input;

    const Color blue = Color::FromBytes(52, 120, 200);
    engine::Handle<StageEditor> target = &editor;
    // Save and Load get an empty callback here, and the editor receives the buttons themselves.
    // The offsets step by the width plus a gap of 30: 30 + 220 + 30 = 280, then 530 for Play.
    editor.saveButton = MenuWidgets::Button(bar, "SaveButton", "SAVE", {0.0f, 0.0f}, {30.0f, 30.0f}, {220.0f, 100.0f},
                                            blue, {})
                            .GetComponent<engine::Button>();
    editor.loadButton = MenuWidgets::Button(bar, "LoadButton", "LOAD", {0.0f, 0.0f}, {280.0f, 30.0f},
                                            {220.0f, 100.0f}, blue, {})
                            .GetComponent<engine::Button>();
    MenuWidgets::Button(bar, "PlayButton", "PLAY", {0.0f, 0.0f}, {530.0f, 30.0f}, {220.0f, 100.0f},
                        Color::FromBytes(67, 160, 71), [target] { target->StartGame(); });

    SceneObject& zoom = MenuWidgets::Box(bar, "ZoomSpeedSlider", {0.0f, 0.0f}, {790.0f, 60.0f}, {260.0f, 40.0f},
                                         Color::FromBytes(90, 96, 120));
    auto* slider = zoom.AddComponent<engine::Slider>();
    slider->minValue = 1.0f;
    slider->maxValue = 20.0f;
    editor.zoomSpeedSlider = slider;
    MenuWidgets::Label(bar, "ZoomSpeedCaption", "zoom speed", {0.0f, 0.0f}, {790.0f, 100.0f}, {260.0f, 50.0f}, 32);
}

void Build(engine::World& world, SpriteCache& sprites) {
    SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    // Ten units in front of the sprites' plane; the picker takes its depth from this z.
    cameraObject.GetTransform().SetPosition({0.0f, -3.0f, -10.0f});
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 7.0f;
    // Order -100 keeps the background behind the enemies at 10 and their crosses at 11.
    FieldSprite(world, sprites, "FieldBackground", "FieldBackgroundChapter1.svg", -100, kFieldOffsetY);

    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto* editor = world.CreateObject("StageEditor").AddComponent<StageEditor>();
    editor->cam = camera;
    // Entry i belongs to EnemyType value i, and the loop below writes through these pointers. A
    // wrong order would still compile but give a kind another fruit's template. For kind 0 the
    // loop stores "Apple_Editor" and loads "Apple.svg".
    std::string* prefabs[kKindCount] = {&editor->applePrefab,         &editor->waterMelonPrefab, &editor->bananaPrefab,
                                        &editor->orangePrefab,        &editor->grapePrefab,      &editor->abocadoLengthPrefab,
                                        &editor->abocadoWidthPrefab,  &editor->miniApplePrefab,  &editor->melonPrefab,
                                        &editor->coconutPrefab,       &editor->goldApplePrefab};
    std::shared_ptr<const engine::Sprite>* icons[kKindCount] = {
        &editor->appleIconSprite,  &editor->watermelonIcon, &editor->bananaIcon,        &editor->orangeIcon,
        &editor->grapeIcon,        &editor->abocadoLengthIcon, &editor->abocadoWidthIcon, &editor->miniAppleIcon,
        &editor->melonIcon,        &editor->coconutIcon,    &editor->goldAppleIcon};
    for (int kind = 0; kind < kKindCount; ++kind) {
        *prefabs[kind] = KindName(kind) + "_Editor";
        *icons[kind] = sprites.Load(KindName(kind) + ".svg");
    }
    BuildBar(canvas, *editor);
}

}  // namespace

// The scene callback keeps its own share of the cache, so the sprites stay available each time the
// scene is built.
void StageEditorScene::Register(engine::World& world, std::shared_ptr<SpriteCache> sprites) {
    RegisterEditorTemplates(world, sprites);
    world.RegisterScene(StageEditor::SceneName, [sprites](engine::World& target) { Build(target, *sprites); });
}

// Makes a new cache on the asset sprites folder, for callers that have none to share.
void StageEditorScene::Register(engine::World& world) {
    Register(world, std::make_shared<SpriteCache>(engine::FileServices::In(world).Assets().SpritesFolder().string()));
}

}  // namespace game

namespace game {

// The picker keeps a reference to the world, so the world must outlive it. It checks the active
// scene at each call, so it need not be installed again when the scene changes.
void StageEditorScene::InstallPointerPicker(engine::UiSystem& ui, engine::World& world) {
    ui.SetWorldPicker([&world](Vector2 screen) -> SceneObject* {
        // The run reads the pointer itself; only the editor's placed enemies take pointer events.
        if (world.ActiveSceneName() != StageEditor::SceneName) {
            return nullptr;
        }
        const engine::Camera* camera = engine::Camera::Main(world);
        if (camera == nullptr) {
            return nullptr;
        }
        // With the camera at z = -10 this gives 10, which puts the point on the plane z = 0.
        const float depth = std::abs(camera->GetObject().GetTransform().Position().z);
        const engine::Vector3 point = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        // A ray of zero length tests just the point itself, so an enemy is hit when its circle
        // covers the pointer.
        const auto hit = engine::PhysicsWorld::Of(world).RayCast({point.x, point.y}, {0.0f, 0.0f}, 0.0f);
        return hit && hit->collider ? &hit->collider->GetObject() : nullptr;
    });
}

}  // namespace game
