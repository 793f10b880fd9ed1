#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The in-game scene "03.Ingame": camera with its shake, the five chapter backgrounds, ground,
/// walls and top, the danger line, the monkey and the boss, the object pool, the enemy factory,
/// the stage controller with its four stage lists, the run component and the labels and panels.
/// It uses the persistent services of the first scene (chapter holder, live profile, sound
/// manager, settings); started as the first scene itself, it builds them first.
class IngameScene {
public:
    static constexpr const char* Name = "03.Ingame";

    /// Registers the scene and every template its pools copy, with art from the world's sprites.
    static void Register(engine::World& world);
    /// The same with art from `sprites`, which may be shared between worlds.
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
};

}  // namespace game
