#pragma once

namespace engine {
class World;
}

namespace game {

/// The game's first scene "Title": the start-up of the boot scene, the game's name and a start
/// control over the whole screen that fades out and loads "02.Menu".
class TitleScene {
public:
    static constexpr const char* Name = "Title";

    static void Register(engine::World& world);
};

}  // namespace game
