/*
 * Turns pointer, key and button input into a layout of enemy copies, and converts that layout to
 * and from stage files. The list of placed enemies is the shared state: placing appends to it,
 * selecting accepts only objects found in it, deleting erases from it, and saving walks it. Saving
 * works out each kind from the object's name, so template names matter. A play-test is handed to
 * the game scene through two preferences, which StageManager reads on its first frame.
 */
#include "game/flow/StageEditor.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileServices.h"
#include "engine/io/Json.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/flow/MonsterDrag.h"
#include "game/flow/StageData.h"
#include "game/flow/StageFile.h"

namespace game {
namespace {

using engine::Log;

// Kinds are numbered 0 to 10. A new kind needs this count, the icon list, GetPrefab and the range
// check in StageFile.cpp changed together.
constexpr int kKindCount = 11;
constexpr const char* kEmptyName = "파일 이름을 입력하세요!";

}  // namespace

void StageEditor::OnFirstFrame() {
    if (!cam) {
        cam = engine::Camera::Main(GetWorld());
    }
    if (enemyDropdown) {
        enemyDropdown->ClearOptions();
        // Option index, icon index and enum value must agree, because OnDropdownChanged casts the
        // chosen index straight to a kind.
        const std::shared_ptr<const engine::Sprite> icons[kKindCount] = {
            appleIconSprite, watermelonIcon, bananaIcon,  orangeIcon,  grapeIcon,    abocadoLengthIcon,
            abocadoWidthIcon, miniAppleIcon, melonIcon,   coconutIcon, goldAppleIcon};
        std::vector<engine::DropdownOption> options;
        for (int kind = 0; kind < kKindCount; ++kind) {
            options.push_back({ToString(static_cast<EnemyType>(kind)), icons[kind]});
        }
        enemyDropdown->AddOptions(options);
        enemyDropdown->onValueChanged.AddListener([this](int index) { OnDropdownChanged(index); });
    }
    if (saveButton) {
        saveButton->onClick.AddListener([this] { SaveStage(); });
    }
    if (loadButton) {
        loadButton->onClick.AddListener([this] { LoadStage(); });
    }
    if (zoomSpeedSlider) {
        // The starting value is set before the listener is added, so this call cannot come back
        // through OnZoomSpeedChanged.
        zoomSpeedSlider->SetValue(zoomSpeed);
        zoomSpeedSlider->onValueChanged.AddListener([this](float value) { OnZoomSpeedChanged(value); });
    }
}

// The camera moves first, so placing and selecting use the view as it now stands. Selection comes
// before deletion: a click and Delete in the same frame remove the enemy just clicked.
void StageEditor::OnFrame() {
    const engine::InputSystem* inputSystem = GetWorld().GetSystem<engine::InputSystem>();
    if (inputSystem == nullptr) {
        return;
    }
    const engine::InputState& input = inputSystem->State();
    HandleCameraControl(input);
    if (input.WasKeyPressedThisFrame(engine::Key::Escape)) {
        SpawnEnemyAtMouse(input);
    }
    HandleEnemySelection(input);
    HandleEnemyDelete(input);
}

std::vector<engine::SceneObject*> StageEditor::PlacedEnemies() const {
    std::vector<engine::SceneObject*> placed;
    for (const auto& enemy : spawnedEnemies) {
        if (enemy) {
            placed.push_back(enemy.Get());
        }
    }
    return placed;
}

void StageEditor::OnZoomSpeedChanged(float value) { zoomSpeed = value; }

void StageEditor::OnDropdownChanged(int index) { currentType = static_cast<EnemyType>(index); }

void StageEditor::HandleCameraControl(const engine::InputState& input) {
    if (!cam) {
        return;
    }
    const float scroll = input.WheelDelta().y;
    if (std::abs(scroll) > 0.01f) {
        // Scrolling up shrinks the view, which zooms in. With size 10, scroll 1, speed 5 and a
        // 0.02 s frame the new size is 10 - 0.1 = 9.9, held between 2 and 50.
        cam->orthographicSize = engine::MathUtil::Clamp(
            cam->orthographicSize - scroll * zoomSpeed * engine::Time::DeltaTime(), 2.0f, 50.0f);
    }
    // The press sets the starting point, so the first held frame moves by zero instead of jumping
    // from where the last drag ended.
    if (input.WasButtonPressedThisFrame(engine::PointerButton::Middle)) {
        lastMousePos = input.PointerPosition();
    }
    if (input.IsButtonHeld(engine::PointerButton::Middle)) {
        const engine::Vector2 pointer = input.PointerPosition();
        const engine::Vector2 moved = (pointer - lastMousePos) * (moveSpeed * engine::Time::DeltaTime());
        engine::Transform& view = cam->GetObject().GetTransform();
        // Subtracted so that the scene follows the pointer: dragging right moves the camera left.
        view.SetPosition(view.Position() - engine::Vector3{moved.x, moved.y, 0.0f});
        lastMousePos = pointer;
    }
}

// The camera's distance from the z = 0 plane serves as the depth, so a camera at z -10 asks for
// the point 10 units away, where enemies are placed. `cam` is used unchecked; callers test it
// first.
engine::Vector2 StageEditor::PointerWorldPoint(const engine::InputState& input) const {
    const engine::Vector2 pointer = input.PointerPosition();
    const float depth = std::abs(cam->GetObject().GetTransform().Position().z);
    const engine::Vector3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    return {world.x, world.y};
}

void StageEditor::SpawnEnemyAtMouse(const engine::InputState& input) {
    const std::string* prefab = GetPrefab(currentType);
    if (prefab == nullptr || !cam) {
        return;
    }
    Place(*prefab, PointerWorldPoint(input));
}

void StageEditor::Place(const std::string& prefab, engine::Vector2 position) {
    engine::SceneObject* copy = GetWorld().Instantiate(prefab, {position.x, position.y, 0.0f}, 0.0f);
    if (copy == nullptr) {
        return;
    }
    spawnedEnemies.emplace_back(copy);
    // A template that already carries the drag component keeps its own and does not get a second
    // one.
    if (copy->GetComponent<MonsterDrag>() == nullptr) {
        copy->AddComponent<MonsterDrag>();
    }
}

void StageEditor::HandleEnemySelection(const engine::InputState& input) {
    if (!input.WasPointerPressedThisFrame() || !cam) {
        return;
    }
    // A ray of zero length tests just the point under the pointer.
    const std::optional<engine::RaycastHit> hit =
        engine::PhysicsWorld::Of(GetWorld()).RayCast(PointerWorldPoint(input), {0.0f, 0.0f}, 0.0f);
    if (hit && hit->collider) {
        engine::SceneObject& object = hit->collider->GetObject();
        // A collider that belongs to no placed enemy counts as a miss, and a miss clears the
        // selection.
        for (const auto& enemy : spawnedEnemies) {
            if (enemy.Get() == &object) {
                SetSelectedEnemy(object);
                return;
            }
        }
    }
    ClearSelectedEnemy();
}

void StageEditor::SetSelectedEnemy(engine::SceneObject& enemy) {
    // The old colour must be back before the new one is read. Otherwise selecting the same enemy
    // twice would store the brightened colour as its original and brighten it again, 1.3 * 1.3 =
    // 1.69 times.
    ClearSelectedEnemy();
    selectedEnemy = &enemy;
    selectedEnemyRenderer = enemy.GetComponent<engine::SpriteRenderer>();
    if (selectedEnemyRenderer) {
        originalColor = selectedEnemyRenderer->color;
        const engine::Color c = originalColor;
        selectedEnemyRenderer->color = engine::Color{c.r * 1.3f, c.g * 1.3f, c.b * 1.3f, c.a * 1.3f};
    }
    Log::Info("Selected enemy: " + enemy.Name());
}

void StageEditor::ClearSelectedEnemy() {
    if (selectedEnemyRenderer) {
        selectedEnemyRenderer->color = originalColor;
    }
    selectedEnemy = {};
    selectedEnemyRenderer = {};
}

void StageEditor::HandleEnemyDelete(const engine::InputState& input) {
    if (!selectedEnemy) {
        return;
    }
    if (!input.WasKeyPressedThisFrame(engine::Key::Delete) && !input.WasKeyPressedThisFrame(engine::Key::Backspace) &&
        !input.WasKeyPressedThisFrame(engine::Key::Backquote)) {
        return;
    }
    engine::SceneObject* doomed = selectedEnemy.Get();
    std::erase_if(spawnedEnemies, [doomed](const auto& enemy) { return enemy.Get() == doomed; });
    GetWorld().Destroy(*doomed);
    // The handles are dropped directly rather than through ClearSelectedEnemy, as there is no
    // point in restoring the colour of an object being destroyed.
    selectedEnemy = {};
    selectedEnemyRenderer = {};
    Log::Info("Selected enemy deleted.");
}

// The pointer refers to a member of this editor, so it lives as long as the editor does. A value
// outside the known kinds gives null, which callers treat as nothing to place.
const std::string* StageEditor::GetPrefab(EnemyType type) const {
    switch (type) {
        case EnemyType::Apple: return &applePrefab;
        case EnemyType::WaterMelon: return &waterMelonPrefab;
        case EnemyType::Banana: return &bananaPrefab;
        case EnemyType::Orange: return &orangePrefab;
        case EnemyType::Grape: return &grapePrefab;
        case EnemyType::AbocadoLength: return &abocadoLengthPrefab;
        case EnemyType::AbocadoWidth: return &abocadoWidthPrefab;
        case EnemyType::MiniApple: return &miniApplePrefab;
        case EnemyType::Melon: return &melonPrefab;
        case EnemyType::Coconut: return &coconutPrefab;
        case EnemyType::GoldApple: return &goldApplePrefab;
    }
    return nullptr;
}

// Strips each "(Clone)" from the name and compares the rest with the kind's own name plus
// "_Editor". A template must therefore be named that way to be saved as its kind; an unmatched
// name is taken as Apple.
EnemyType StageEditor::GetTypeFromPrefab(const engine::SceneObject& enemy) {
    std::string name = enemy.Name();
    for (std::size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) {
        name.erase(at, 7);
    }
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (name == ToString(static_cast<EnemyType>(kind)) + "_Editor") {
            return static_cast<EnemyType>(kind);
        }
    }
    return EnemyType::Apple;
}

// `name` is filled in even when the check fails, so callers may use it only after true. A missing
// field counts as an empty name, and ".." is refused anywhere, so "a..b" fails too.
bool StageEditor::CheckedFileName(std::string& name) const {
    name = fileNameField ? fileNameField->GetText() : std::string();
    if (name.empty()) {
        Log::Warning(kEmptyName);
        return false;
    }
    // The name becomes part of a path: it must not lead out of the stages folder.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        Log::Warning("Stage file name must be a plain name, without '/', '\\' or '..': " + name);
        return false;
    }
    return true;
}

void StageEditor::SaveStage() {
    std::string name;
    if (CheckedFileName(name)) {
        Save(name);
    }
}

// Handles whose enemy has gone are skipped. Only x and y are stored, in placing order, which
// becomes the spawn order. The folder is created first if needed, and a failure is logged rather
// than thrown.
void StageEditor::Save(const std::string& name) {
    StageData stage;
    for (const auto& enemy : spawnedEnemies) {
        if (enemy) {
            const engine::Vector3 at = enemy->GetTransform().Position();
            stage.enemies.push_back({GetTypeFromPrefab(*enemy), {at.x, at.y}});
        }
    }
    engine::FileServices& files = engine::FileServices::In(GetWorld());
    const std::filesystem::path folder = files.Assets().ResourcesFolder() / "Stages";
    const std::filesystem::path file = folder / (name + ".json");
    try {
        std::filesystem::create_directories(folder);
        engine::AtomicFile(file).Write(engine::Json::WritePretty(stage));
    } catch (const std::exception& error) {
        Log::Error("Stage not saved to " + file.string() + ": " + error.what());
        return;
    }
    // A play-test or a load reads the file anew, not a copy kept from before.
    files.GetResources().Unload("Stages/" + name);
    Log::Info("Stage saved to " + file.string());
}

void StageEditor::LoadStage() {
    std::string name;
    if (!CheckedFileName(name)) {
        return;
    }
    const std::string path = "Stages/" + name;
    const std::optional<std::string> text = engine::FileServices::In(GetWorld()).GetResources().LoadText(path);
    if (!text) {
        Log::Warning("해당 파일이 Resources/Stages 폴더에 없습니다: " + path);
        return;
    }
    // The file is read in full before the present layout is touched, so a missing or unreadable
    // file leaves the placed enemies as they were.
    StageFile::Contents contents;
    try {
        contents = StageFile::Read(*text);
    } catch (const engine::JsonError& error) {
        Log::Error(path + ": " + error.what());
        return;
    }
    for (const std::string& skipped : contents.skipped) {
        Log::Error(path + ": " + skipped);
    }
    for (const auto& enemy : spawnedEnemies) {
        if (enemy) {
            GetWorld().Destroy(*enemy);
        }
    }
    spawnedEnemies.clear();
    ClearSelectedEnemy();
    for (const EnemyData& entry : contents.stage.enemies) {
        if (const std::string* prefab = GetPrefab(entry.enemyType)) {
            Place(*prefab, entry.position);
        }
    }
    Log::Info("Stage loaded from Resources/" + path + ".json");
}

// The file is written before the scene changes, because StageManager loads it by the name left in
// "TestStageFile" when "EditorPlayMode" is 1. The preferences are saved before the load is
// requested.
void StageEditor::StartGame() {
    std::string name;
    if (!CheckedFileName(name)) {
        return;
    }
    Save(name);
    engine::Preferences& preferences = engine::FileServices::In(GetWorld()).Prefs();
    preferences.SetInt("EditorPlayMode", 1);
    preferences.SetString("TestStageFile", name);
    preferences.Save();
    GetWorld().LoadScene("03.Ingame");
}

}  // namespace game
