#pragma once

namespace engine {
class World;
}

namespace game {

/// The services that outlive scene loads, for the builder of the game's first scene: the save
/// manager before the live profile (whose first frame loads the save), the chapter holder, the
/// sound manager with its table, the settings with a hidden panel of its two switches (both off)
/// the ghost-skin holder and the start-up of the two mobile SDKs. Built again by a later
/// scene, each holder but the settings destroys its duplicate. Call it from a scene builder: the
/// objects get their creation calls, in this order, once the builder returns.
class PersistentServices {
public:
    static void Build(engine::World& world);
};

}  // namespace game
