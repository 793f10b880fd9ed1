#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

class GameManager;

/// The perk effects that deal damage on their own: the homing "Dagger", the explosion
/// "BoomEffect" and the shock wave "Wave" (pooled triggers with their art), and the scene's
/// lightning chain with its line.
class PerkEffectTemplates {
public:
    /// Registers "Dagger", "BoomEffect" and "Wave". A dagger that never finds a target goes back
    /// to its pool after a while; the explosion and the wave after their look has played.
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
    /// The lightning chain of the scene being built, which `run` hands to the swipe.
    static void BuildElectricChain(engine::World& world, GameManager& run);
};

}  // namespace game
