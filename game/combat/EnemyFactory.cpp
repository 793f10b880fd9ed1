/*
 * Enemy kinds become pool tags here: OnCreate fills the map once, and CreateEnemy looks the kind
 * up and takes an object from the pool, so it finds no kind before OnCreate has run.
 */
#include "game/combat/EnemyFactory.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/combat/Enemy.h"
#include "game/services/ObjectPool.h"

namespace game {

void EnemyFactory::OnCreate() {
    prefabMap.clear();
    for (const EnemyPrefabData& entry : enemyPrefabs) {
        prefabMap.try_emplace(entry.type, entry.prefab);
    }
}

Enemy* EnemyFactory::CreateEnemy(EnemyType type, engine::Vector3 position, float rotation) {
    const auto found = prefabMap.find(type);
    if (found == prefabMap.end()) {
        engine::Log::Error("[EnemyFactory] 해당 타입의 프리팹이 없습니다: " + ToString(type));
        return nullptr;
    }
    engine::SceneObject* spawned = ObjectPool::SpawnFromPool(found->second, position, rotation);
    // An empty-handed pool also gives null, without a log line here.
    return spawned != nullptr ? spawned->GetComponent<Enemy>() : nullptr;
}

}  // namespace game
