#include "game/content/InfinityField.h"

#include <string>

#include "engine/core/World.h"
#include "game/flow/StageManager.h"

namespace game {
namespace {

// Just above the top of the field, spread over its width like the stages' fruit.
constexpr float kSpawnY = 5.6f;
constexpr float kSpawnXs[] = {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f};

}  // namespace

void InfinityField::Build(engine::World& world, StageManager& stage) {
    engine::SceneObject& points = world.CreateObject("InfinitySpawnPoints");
    int index = 0;
    for (const float x : kSpawnXs) {
        engine::SceneObject& point = world.CreateObject("SpawnPoint" + std::to_string(index++), &points);
        point.GetTransform().SetPosition({x, kSpawnY, 0.0f});
        stage.infinitySpawnPoints.emplace_back(&point);
    }
    // The plain kinds more often than the tough and the splitting ones.
    stage.infinitySpawnTypes = {
        EnemyType::Apple,  EnemyType::Apple,         EnemyType::Apple,        EnemyType::Banana,
        EnemyType::Banana, EnemyType::MiniApple,     EnemyType::Orange,       EnemyType::Melon,
        EnemyType::Grape,  EnemyType::AbocadoLength, EnemyType::AbocadoWidth, EnemyType::WaterMelon,
        EnemyType::Coconut,
    };
}

}  // namespace game
