#pragma once

#include <vector>

#include "game/services/Pool.h"

namespace engine {
class World;
}

namespace game {

/// The in-game scene's pools: one per tag the game spawns, each named after its template.
class IngamePools {
public:
    /// The pool list, enemies first. The enemy templates come with the enemy factory's content.
    static std::vector<Pool> List();
    /// Registers the templates of the pools that are neither enemies nor hit and death effects
    /// (those come with their own content). Objects that no code returns carry a timed return to
    /// their own pool; the others grow their behaviour with later work.
    static void RegisterTemplates(engine::World& world);
};

}  // namespace game
