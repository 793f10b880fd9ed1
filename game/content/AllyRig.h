#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

class PerkManager;

/// The allies of the in-game scene, hidden until their perks enable them: the shadow clone (a
/// second, shadowy avatar) and the three pets beside the player (the pink one shoots plain
/// bullets, the ice one slowing bullets, the dagger one homing daggers), handed to the perk
/// service; and the two bullet templates, which go back to their pools after a while when they
/// meet nothing.
class AllyRig {
public:
    /// Needs the player's avatar built first (the swipe's `player`).
    static void Build(engine::World& world, engine::SpriteCache& sprites, PerkManager& perks);
    static void RegisterTemplates(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites);
};

}  // namespace game
