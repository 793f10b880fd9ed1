#include "game/combat/Enemy.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flow/EditorStageData.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"

namespace game {

void Enemy::OnCreate() {
    currentHP = maxHP;
    baseFallSpeed = fallSpeed;
}

void Enemy::OnEnable() {
    ++life;
    isDead = false;
    Init();
}

void Enemy::OnDisable() { StopAllRoutines(); }

void Enemy::Init() {
    fallSpeed = baseFallSpeed;
    const EditorStageData* record = GetCurrentStageData();
    maxHP = record != nullptr ? baseHp * record->healthMultiplier : baseHp;
    if (StageManager::instance.IsAlive() && StageManager::instance->isInfinityMode()) {
        maxHP *= 1.0f + 0.1f * static_cast<float>(StageManager::instance->currentStage - 1);
    }
    currentHP = maxHP;
    isGrounded = false;
    coconutChainCount = std::max(0, coconutChainCount - 1);
    cutPoints.clear();
    cutDirs.clear();
    StopAllRoutines();
}

void Enemy::OnFrame() {
    if (isMoveStop) {
        return;
    }
    engine::Transform& transform = GetTransform();
    if (!isGrounded) {
        transform.Translate({0.0f, -fallSpeed * engine::Time::DeltaTime(), 0.0f});
    }
    isAttackable = transform.Position().y <= attackableY && !isDead && GetObject().IsActiveInScene();
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    const int ground = engine::PhysicsWorld::Of(GetWorld()).GetLayers().NameToLayer("Ground");
    if (other.GetObject().Layer() != ground) {
        return;
    }
    isGrounded = true;
    const engine::Vector3 at = GetTransform().Position();
    char place[96];
    std::snprintf(place, sizeof(place), "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
    engine::Log::Info(GetObject().Name() + "이 ground 트리거에 닿음! 위치: " + place);
}

void Enemy::TakeDamage(float damage, engine::Vector3 /*hitPos*/, float /*angle*/, bool /*isCritical*/,
                       float /*shakePower*/) {
    if (coconutChain() || isInvincibility || !isAttackable || isDead || !GetObject().IsActiveInScene()) {
        return;
    }
    currentHP -= damage;
    if (currentHP <= 1.0f) {
        OnDie();
    }
}

void Enemy::OnDie() {
    engine::Log::Info("죽음");
    if (isDead) {
        return;
    }
    isDead = true;
    if (!GetObject().IsActiveInScene()) {
        return;
    }
    StartRoutine(Cor_Die());
}

engine::Routine Enemy::Cor_Die() {
    if (GameManager::instance.IsAlive()) {
        GameManager::instance->TimeSlow();
    }
    co_await engine::WaitSeconds(0.1f);
    if (!StageManager::instance.IsAlive()) {
        co_return;
    }
    StageManager::instance->OnEnemyDied(*this);
    StageManager::instance->EnemyAliveUIUpdate();
}

void Enemy::RegisterCut(engine::Vector2 cutPoint, engine::Vector2 cutDir) {
    cutPoints.push_back(cutPoint);
    cutDirs.push_back(cutDir);
}

void Enemy::ApplyScald() {}

void Enemy::FallSpeedSlow() {}

const EditorStageData* Enemy::GetCurrentStageData() const {
    if (!StageManager::instance.IsAlive()) {
        return nullptr;
    }
    return StageManager::instance->CurrentStageRecord();
}

}  // namespace game
