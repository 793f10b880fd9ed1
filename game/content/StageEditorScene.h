#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class UiSystem;
class World;
}  // namespace engine

namespace game {

/// The stage editor's scene ("StageEditor"): a camera over the field's background (drawn 5 units
/// lower, where the game puts a stage's enemies), the editor's bar (kind dropdown, file name,
/// Save, Load, Play and the zoom-speed slider) and the eleven placeable templates
/// ("Apple_Editor" ... "GoldApple_Editor"). It needs no
/// persistent service: the run that a play-test opens brings its own when none is there.
class StageEditorScene {
public:
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
    static void Register(engine::World& world);
    /// Lets the pointer's presses and drags reach the placed enemies: in the editor's scene, the
    /// object whose collider lies under the pointer receives them; elsewhere none does.
    static void InstallPointerPicker(engine::UiSystem& ui, engine::World& world);
};

}  // namespace game
