#pragma once

namespace engine {
class World;
}

namespace game {

/// The game's first scene "00.Boot": it opens the designer tables (InitManager) and holds the
/// persistent services. A player
/// who has not cleared the tutorial is sent on to "03.Ingame" by the live profile's first frame.
class BootScene {
public:
    static constexpr const char* Name = "00.Boot";

    static void Register(engine::World& world);
};

}  // namespace game
