#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

class GameManager;
class PerkManager;

/// The in-game scene's slashing: the ninja avatar with its poses, afterimages and dagger
/// positions; the swipe with its blade trail, dimming overlay and skill gauge display; the
/// lightning chain the hits call; and the templates of the sheath, the waves and the afterimage.
class SwipeRig {
public:
    /// Registers "Sheath", "SwordWave", "CriticalSwordWave", "GhostSwordWave" and the
    /// afterimage "Ghost", each with its art and its way back to the pool.
    static void RegisterTemplates(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites);
    /// Builds the avatar and the swipe into the scene being built: the field's "Wall", "Ground"
    /// and "Top" layers and the "Canvas" must exist already.
    static void Build(engine::World& world, engine::SpriteCache& sprites, PerkManager& perks, GameManager& run);
};

}  // namespace game
