#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/combat/EnemyType.h"

namespace engine {
class Button;
class Camera;
class Dropdown;
class InputField;
class InputState;
class Slider;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The stage editor's controller: pick a fruit kind in the dropdown, place one at the pointer
/// with Escape, select one with a left click and delete it with Delete, Backspace or Backquote,
/// zoom with the wheel and pan with the middle button, save the layout as a stage file, load one
/// back, and play-test it in "03.Ingame". Stage files live in the game's resource folder
/// "Resources/Stages"; a file name must be a plain name (no path separator, no "..").
class StageEditor : public engine::Component {
public:
    static constexpr const char* SceneName = "StageEditor";

    // UI
    engine::Handle<engine::Dropdown> enemyDropdown;
    /// The stage file's name, without extension.
    engine::Handle<engine::InputField> fileNameField;
    engine::Handle<engine::Button> saveButton;
    engine::Handle<engine::Button> loadButton;

    // Enemy Prefabs: the placeable template of each kind, in EnemyType order.
    std::string applePrefab;
    std::string waterMelonPrefab;
    std::string bananaPrefab;
    std::string orangePrefab;
    std::string grapePrefab;
    std::string abocadoLengthPrefab;
    std::string abocadoWidthPrefab;
    std::string miniApplePrefab;
    std::string melonPrefab;
    std::string coconutPrefab;
    std::string goldApplePrefab;

    // Enemy Sprite: the dropdown's icons, same order.
    std::shared_ptr<const engine::Sprite> appleIconSprite;
    std::shared_ptr<const engine::Sprite> watermelonIcon;
    std::shared_ptr<const engine::Sprite> bananaIcon;
    std::shared_ptr<const engine::Sprite> orangeIcon;
    std::shared_ptr<const engine::Sprite> grapeIcon;
    std::shared_ptr<const engine::Sprite> abocadoLengthIcon;
    std::shared_ptr<const engine::Sprite> abocadoWidthIcon;
    std::shared_ptr<const engine::Sprite> miniAppleIcon;
    std::shared_ptr<const engine::Sprite> melonIcon;
    std::shared_ptr<const engine::Sprite> coconutIcon;
    std::shared_ptr<const engine::Sprite> goldAppleIcon;

    // Camera Control
    /// The main camera when unset.
    engine::Handle<engine::Camera> cam;
    float zoomSpeed = 5.0f;
    float moveSpeed = 0.5f;
    /// Optional; edits `zoomSpeed`.
    engine::Handle<engine::Slider> zoomSpeedSlider;

    /// Saves the stage, then opens "03.Ingame" to play it (bound to the play-test button).
    void StartGame();

    void OnFirstFrame() override;
    void OnFrame() override;

    /// Every placed enemy still alive, in placing order.
    std::vector<engine::SceneObject*> PlacedEnemies() const;
    engine::SceneObject* SelectedEnemy() const { return selectedEnemy.Get(); }

private:
    void OnZoomSpeedChanged(float value);
    void OnDropdownChanged(int index);
    void HandleCameraControl(const engine::InputState& input);
    void SpawnEnemyAtMouse(const engine::InputState& input);
    void HandleEnemySelection(const engine::InputState& input);
    void HandleEnemyDelete(const engine::InputState& input);
    void SetSelectedEnemy(engine::SceneObject& enemy);
    void ClearSelectedEnemy();
    const std::string* GetPrefab(EnemyType type) const;
    static EnemyType GetTypeFromPrefab(const engine::SceneObject& enemy);
    void SaveStage();
    /// Writes the placed enemies to the stage file `name`, a name `CheckedFileName` accepted.
    void Save(const std::string& name);
    void LoadStage();

    /// A copy of the template at (x, y, 0), appended to the placed enemies and draggable.
    void Place(const std::string& prefab, engine::Vector2 position);
    /// The field's name when it may be used as a stage file, else none with a warning.
    bool CheckedFileName(std::string& name) const;
    engine::Vector2 PointerWorldPoint(const engine::InputState& input) const;

    std::vector<engine::Handle<engine::SceneObject>> spawnedEnemies;
    EnemyType currentType = EnemyType::Apple;
    engine::Vector2 lastMousePos;
    engine::Handle<engine::SceneObject> selectedEnemy;
    engine::Handle<engine::SpriteRenderer> selectedEnemyRenderer;
    engine::Color originalColor{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
