#include "game/content/EnemyTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Enemy.h"

namespace game {
namespace {

struct EnemyRow {
    const char* name;
    const char* sprite;
    float baseHp;
    float fallSpeed;
    bool isSubEnemy;
};

// Stage kinds in EnemyType order, then the two that other fruit spawn.
constexpr EnemyRow kStageKinds[] = {
    {"Apple", "Apple.svg", 3.0f, 1.0f, false},
    {"WaterMelon", "WaterMelon.svg", 8.0f, 0.7f, false},
    {"Banana", "Banana.svg", 3.0f, 1.3f, false},
    {"Orange", "Orange.svg", 4.0f, 1.0f, false},
    {"Grape", "Grape.svg", 5.0f, 0.9f, false},
    {"AbocadoLength", "AbocadoLength.svg", 5.0f, 1.0f, false},
    {"AbocadoWidth", "AbocadoWidth.svg", 5.0f, 1.0f, false},
    {"MiniApple", "MiniApple.svg", 2.0f, 1.4f, false},
    {"Melon", "Melon.svg", 6.0f, 0.8f, false},
    {"Coconut", "Coconut.svg", 6.0f, 0.8f, false},
    {"GoldApple", "GoldApple.svg", 4.0f, 1.6f, false},
};

constexpr EnemyRow kSpawnedKinds[] = {
    {"GrapeKernel", "Grape.svg", 1.5f, 1.5f, true},
    {"WaterMelonPiece", "WaterMelon.svg", 2.0f, 1.2f, true},
};

void RegisterKind(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites, const EnemyRow& row,
                  float spriteScale) {
    world.RegisterTemplate(row.name, [sprites, row, spriteScale](engine::SceneObject& root) {
        root.GetTransform().SetLocalScale({spriteScale, spriteScale, 1.0f});
        root.SetTag("Enemy");
        root.SetLayer(engine::PhysicsWorld::Of(root.GetWorld()).GetLayers().Add("Enemy"));
        auto* look = root.AddComponent<engine::SpriteRenderer>();
        look->sprite = sprites->Load(row.sprite);
        look->sortingOrder = 10;
        // Moved by its own fall; the trigger meets the ground and the swipe's casts.
        root.AddComponent<engine::Rigidbody>()->SetBodyType(engine::RigidbodyType::Kinematic);
        auto* body = root.AddComponent<engine::CircleCollider>();
        body->SetRadius(0.45f);
        body->SetTrigger(true);
        auto* enemy = root.AddComponent<Enemy>();
        enemy->baseHp = row.baseHp;
        enemy->maxHP = row.baseHp;
        enemy->fallSpeed = row.fallSpeed;
        enemy->isSubEnemy = row.isSubEnemy;
        root.CreateChild("midpoint").SetActive(false);
        root.CreateChild("shield").SetActive(false);
    });
}

}  // namespace

void EnemyTemplates::Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites) {
    for (const EnemyRow& row : kStageKinds) {
        RegisterKind(world, sprites, row, 1.0f);
    }
    for (const EnemyRow& row : kSpawnedKinds) {
        RegisterKind(world, sprites, row, 0.5f);
    }
}

std::vector<EnemyFactory::EnemyPrefabData> EnemyTemplates::FactoryList() {
    std::vector<EnemyFactory::EnemyPrefabData> list;
    for (int kind = 0; kind < static_cast<int>(std::size(kStageKinds)); ++kind) {
        list.push_back({static_cast<EnemyType>(kind), kStageKinds[kind].name});
    }
    return list;
}

}  // namespace game
