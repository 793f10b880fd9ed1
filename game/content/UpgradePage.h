#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
}  // namespace engine

namespace game {

class StatsUpgrade;

/// The stat upgrades inside their content root: the banked gold, then one row per stat with its
/// level, its value and a hold-to-repeat button showing the price. The popup and the red dot
/// live elsewhere in the menu; the caller hands them to the returned page.
class UpgradePage {
public:
    static StatsUpgrade& Build(engine::SceneObject& root, engine::SpriteCache& sprites);
};

}  // namespace game
