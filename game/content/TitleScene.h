#pragma once

#include <memory>

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The game's first scene "Title": the start-up of the boot scene, the game's name and a start
/// control over the whole screen that fades out and loads "02.Menu".
class TitleScene {
public:
    static constexpr const char* Name = "Title";

    static void Register(engine::World& world);
    /// With the sprites drawn once for several worlds (the tests).
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
};

}  // namespace game
