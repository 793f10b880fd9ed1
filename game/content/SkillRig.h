#pragma once

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

class GameManager;

/// The in-game scene's skill objects that `run` switches for the skills: the clock shown while
/// time runs backwards and the black hole that draws the fruit in, both hidden until a skill
/// shows them.
class SkillRig {
public:
    static void Build(engine::World& world, engine::SpriteCache& sprites, GameManager& run);
};

}  // namespace game
