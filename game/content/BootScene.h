#pragma once

namespace engine {
class World;
}

namespace game {

/// The start-up scene "00.Boot": it opens the designer tables (InitManager) and holds the
/// persistent services, nothing else. A player who has not cleared the tutorial is sent on to
/// "03.Ingame" by the live profile's first frame. The title scene holds the same start-up.
class BootScene {
public:
    static constexpr const char* Name = "00.Boot";

    static void Register(engine::World& world);
    /// The start-up itself: the tables first, so the menu's prices are there whatever comes
    /// next, then the persistent services.
    static void BuildStartServices(engine::World& world);
};

}  // namespace game
