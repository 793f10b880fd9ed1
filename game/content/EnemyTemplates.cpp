/*
 * Registers one template per enemy kind from two tables, one for the kinds that stages place and
 * one for those that other fruit spawn. RegisterKind builds the parts common to all of them and
 * calls the row's attach function for the kind's own component and extras. The values of the row
 * are then written through the returned Enemy pointer. FactoryList turns the stage table into the
 * factory's list, so a template's name and its entry there come from the same row.
 */
#include "game/content/EnemyTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/AbocadoLength.h"
#include "game/combat/AbocadoWidth.h"
#include "game/combat/Apple.h"
#include "game/combat/Banana.h"
#include "game/combat/Enemy.h"
#include "game/combat/GoldApple.h"
#include "game/combat/Grape.h"
#include "game/combat/GrapeKernels.h"
#include "game/combat/Melon.h"
#include "game/combat/MiniApple.h"
#include "game/combat/WaterMelon.h"
#include "game/content/TemplateParts.h"
#include "game/content/MovingFruitParts.h"

namespace game {
namespace {

// Adds the kind's component, with whatever parts of its own it carries.
using KindAttacher = Enemy* (*)(engine::SceneObject& root, engine::SpriteCache& sprites);

// The attach function has to return the component it added, because the shared setup writes hit
// points, speed, material and markers through that pointer without checking it.
struct EnemyRow {
    const char* name;
    const char* sprite;
    float baseHp;
    float fallSpeed;
    bool isSubEnemy;
    KindAttacher attach;
};

constexpr int kEnemyOrder = 10;

// Fits kinds without extra parts to the KindAttacher signature, which is why the sprite cache is
// accepted and ignored.
template <class Kind>
Enemy* Attach(engine::SceneObject& root, engine::SpriteCache& /*sprites*/) {
    return root.AddComponent<Kind>();
}

Enemy* AttachApple(engine::SceneObject& root, engine::SpriteCache& sprites) {
    auto* apple = root.AddComponent<Apple>();
    // Order 12 puts the tutorial marker over the midpoint and shield markers, which both draw at
    // 11.
    apple->tutorialMidPoint = &TemplateParts::HiddenMarker(root, sprites, "TutorialMidPoint", "TutorialMarker.svg", kEnemyOrder + 2);
    return apple;
}

Enemy* AttachMelon(engine::SceneObject& root, engine::SpriteCache& sprites) {
    auto* melon = root.AddComponent<Melon>();
    // Order 9 draws the streaks behind the melon's body at 10, and the offset below lifts them
    // 0.55 above its centre.
    engine::SceneObject& streaks = TemplateParts::HiddenMarker(root, sprites, "SpeedParticle", "SpeedStreaks.svg", kEnemyOrder - 1);
    streaks.GetTransform().SetLocalPosition({0.0f, 0.55f, 0.0f});
    melon->SetLooks(sprites.Load("Melon.svg"), sprites.Load("MelonAngry.svg"), &streaks);
    return melon;
}

using Parts = MovingFruitParts;

// Stage kinds in EnemyType order, then the two that other fruit spawn.
constexpr EnemyRow kStageKinds[] = {
    {"Apple", "Apple.svg", 3.0f, 1.0f, false, AttachApple},
    {"WaterMelon", "WaterMelon.svg", 8.0f, 0.7f, false, Attach<WaterMelon>},
    {"Banana", "Banana.svg", 3.0f, 1.3f, false, Attach<Banana>},
    {"Orange", "Orange.svg", 4.0f, 1.0f, false, Parts::AttachOrange},
    {"Grape", "Grape.svg", 5.0f, 0.9f, false, Attach<Grape>},
    {"AbocadoLength", "AbocadoLength.svg", 5.0f, 1.0f, false, Attach<AbocadoLength>},
    {"AbocadoWidth", "AbocadoWidth.svg", 5.0f, 1.0f, false, Attach<AbocadoWidth>},
    {"MiniApple", "MiniApple.svg", 2.0f, 1.4f, false, Attach<MiniApple>},
    {"Melon", "Melon.svg", 6.0f, 0.8f, false, AttachMelon},
    {"Coconut", "Coconut.svg", 6.0f, 0.8f, false, Parts::AttachCoconut},
    {"GoldApple", "GoldApple.svg", 4.0f, 1.6f, false, Attach<GoldApple>},
};

// These rows are marked as sub-enemies, registered at half scale and left out of FactoryList, so
// the factory's list does not offer them.
constexpr EnemyRow kSpawnedKinds[] = {
    {"GrapeKernel", "GrapeKernel.svg", 1.5f, 1.5f, true, Attach<GrapeKernels>},
    {"WaterMelonPiece", "WaterMelonPiece.svg", 2.0f, 1.2f, true, Parts::AttachWaterMelonPiece},
};

// The callback copies the row and both shared pointers, so it depends on nothing that ends with
// this call, and the one flash material stays shared between the kinds.
void RegisterKind(engine::World& world, const std::shared_ptr<engine::SpriteCache>& sprites,
                  const std::shared_ptr<engine::Material>& hitFlash, const EnemyRow& row, float spriteScale) {
    world.RegisterTemplate(row.name, [sprites, hitFlash, row, spriteScale](engine::SceneObject& root) {
        root.GetTransform().SetLocalScale({spriteScale, spriteScale, 1.0f});
        root.SetTag("Enemy");
        root.SetLayer(engine::PhysicsWorld::Of(root.GetWorld()).GetLayers().Add("Enemy"));
        auto* look = root.AddComponent<engine::SpriteRenderer>();
        look->sprite = sprites->Load(row.sprite);
        look->sortingOrder = kEnemyOrder;
        // Moved by its own fall; the trigger meets the ground and the swipe's casts.
        root.AddComponent<engine::Rigidbody>()->SetBodyType(engine::RigidbodyType::Kinematic);
        auto* body = root.AddComponent<engine::CircleCollider>();
        body->SetRadius(0.45f);
        body->SetTrigger(true);
        // The kind's component comes before the assignments below, so the row's numbers replace
        // whatever defaults the component or its attach function set. To tune hit points or fall
        // speed, change the table.
        Enemy* enemy = row.attach(root, *sprites);
        // Both fields start from the same number: a WaterMelon gets baseHp 8 and maxHP 8.
        enemy->baseHp = row.baseHp;
        enemy->maxHP = row.baseHp;
        enemy->fallSpeed = row.fallSpeed;
        enemy->isSubEnemy = row.isSubEnemy;
        enemy->SetHitMaterial(hitFlash);
        enemy->midpoint = &TemplateParts::HiddenMarker(root, *sprites, "midpoint", "Midpoint.svg", kEnemyOrder + 1);
        enemy->shield = &TemplateParts::HiddenMarker(root, *sprites, "shield", "Shield.svg", kEnemyOrder + 1);
    });
}

}  // namespace

void EnemyTemplates::Register(engine::World& world, std::shared_ptr<engine::SpriteCache> sprites) {
    // One flash look shared by every enemy: the sprite's shape in white.
    const auto hitFlash = std::make_shared<engine::Material>("HitFlash", engine::MaterialPreset::HitFlash);
    for (const EnemyRow& row : kStageKinds) {
        RegisterKind(world, sprites, hitFlash, row, 1.0f);
    }
    for (const EnemyRow& row : kSpawnedKinds) {
        RegisterKind(world, sprites, hitFlash, row, 0.5f);
    }
}

// The row index is cast straight to EnemyType, so kStageKinds has to keep the enum's order. Index
// 4 yields "Grape"; a row inserted before it would make the same enum value spawn another fruit
// and shift every later kind too.
std::vector<EnemyFactory::EnemyPrefabData> EnemyTemplates::FactoryList() {
    std::vector<EnemyFactory::EnemyPrefabData> list;
    for (int kind = 0; kind < static_cast<int>(std::size(kStageKinds)); ++kind) {
        list.push_back({static_cast<EnemyType>(kind), kStageKinds[kind].name});
    }
    return list;
}

}  // namespace game
