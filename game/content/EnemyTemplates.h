#pragma once

#include <memory>
#include <vector>

#include "game/combat/EnemyFactory.h"

namespace engine {
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The enemy templates, each named after its pool tag: a sprite, the enemy record with the
/// kind's designer values, and the hidden midpoint and shield children. Until the fruit kinds
/// arrive every template carries the plain `Enemy`.
class EnemyTemplates {
public:
    /// Registers the eleven kinds that stages place and the two that other fruit spawn.
    static void Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites);
    /// The enemy factory's list: one template per kind.
    static std::vector<EnemyFactory::EnemyPrefabData> FactoryList();
};

}  // namespace game
