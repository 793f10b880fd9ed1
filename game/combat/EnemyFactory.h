#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/combat/EnemyType.h"

namespace game {

class Enemy;

/// Turns an enemy kind into a live enemy taken from the object pool. It holds no pool of its
/// own: each kind maps to an object template, and the template's name is the pool tag.
class EnemyFactory : public engine::Component {
public:
    /// One designer pair: a kind and the name of its object template.
    struct EnemyPrefabData {
        EnemyType type = EnemyType::Apple;
        std::string prefab;
    };

    /// The designer's pairs in list order; the first entry for a kind wins.
    std::vector<EnemyPrefabData> enemyPrefabs;

    /// Builds the kind-to-template map.
    void OnCreate() override;

    /// The `Enemy` of a pooled object of the kind, placed at `position` with `rotation` degrees
    /// before it is enabled; null (and an error logged) when the kind has no template.
    Enemy* CreateEnemy(EnemyType type, engine::Vector3 position, float rotation);

private:
    std::map<EnemyType, std::string> prefabMap;
};

}  // namespace game
