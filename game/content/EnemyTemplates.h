#pragma once

#include <memory>
#include <vector>

#include "game/combat/EnemyFactory.h"

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The enemy templates, each named after its pool tag: a sprite, a trigger collider, the kind's
/// component with its designer values and hit flash, and the hidden midpoint and shield children
/// (the apple's and coconut's tutorial markers, the melon's faces and streaks, the bounce poses).
class EnemyTemplates {
public:
    /// Registers the eleven kinds that stages place and the two that other fruit spawn.
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
    /// The enemy factory's list: one template per kind.
    static std::vector<EnemyFactory::EnemyPrefabData> FactoryList();
};

}  // namespace game
