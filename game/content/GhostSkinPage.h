#pragma once

#include <memory>
#include <vector>

namespace engine {
class Material;
class SceneObject;
class SpriteCache;
}  // namespace engine

namespace game {

class GhostSkinManager;

/// The menu's ghost-skin choice, under the stat upgrades: a preview of the ninja's afterimage in
/// the chosen skin beside one button per skin, the chosen one outlined.
class GhostSkinPage {
public:
    /// The skins, each a tint of the afterimage's shape; the first is the one a launch starts with.
    static const std::vector<std::shared_ptr<engine::Material>>& Skins();
    /// Fills the content root `content`.
    static GhostSkinManager& Build(engine::SceneObject& content, engine::SpriteCache& sprites);
};

}  // namespace game
