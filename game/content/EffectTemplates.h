#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The templates of what hits and deaths leave on screen: the hit, critical-hit, landing and EXP
/// effects, the "BlockText" and damage numbers, the EXP orb, the gold coin and
/// the sliced-sprite piece. Each carries its way back to its pool: a timed return for the ones
/// no code returns, the orb's own return on touching the bar, the piece's through its spawner.
class EffectTemplates {
public:
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
};

}  // namespace game
