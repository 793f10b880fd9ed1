/*
 * Carries one body part through its life during the boss fight. A hit in TakeDamage lowers the
 * part's own hit points and then the boss's pool, and the part's death starts Cor_Die, which tells
 * the boss which arm broke. The boss singleton and the stage controller must exist by the time
 * parts are enabled and hit.
 */
#include "game/combat/EnemyMonkey.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyMonkeyBoss.h"
#include "game/flow/ComboManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "game/services/AudioManager.h"

namespace game {
namespace {

// A part dies at this many hit points or fewer, not at 1 as a fruit does.
constexpr float kDeadAt = 0.1f;

}  // namespace

void EnemyMonkey::OnEnable() {
    Enemy::OnEnable();
    StageManager::instance->aliveEnemies.emplace_back(this);
}

void EnemyMonkey::OnTriggerEnter(engine::Collider& /*other*/) {}

void EnemyMonkey::Init() {
    if (sr) {
        sr->color = engine::Color::White();
    }
    isGrounded = false;
    currentHP = maxHP;
    ClearCutsAndBars();
    StopAllRoutines();
}

void EnemyMonkey::TakeDamage(float damage, engine::Vector3 hitPos, float /*angle*/, bool isCritical,
                             float shakePower) {
    const bool bossDefeated = EnemyMonkeyBoss::instance.IsAlive() && EnemyMonkeyBoss::instance->IsDefeated();
    if (isInvincibility || !isAttackable || isDead || !GetObject().IsActiveInScene() || bossDefeated) {
        return;
    }
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(GetTransform().Position(), "히트", engine::Random::Range(1.1f, 1.2f), 1.0f,
                                          nullptr, 128);
    }
    currentHP -= damage;
    // The pool loses the full damage even when the part had less left: a part at 0.5 hit for 2.5
    // ends at -2, and the boss still loses 2.5.
    EnemyMonkeyBoss::instance->TakeDamage(damage);
    StartRoutine(Cor_HitMaterial());
    ShowHit(damage, hitPos, isCritical, shakePower);
    if (currentHP <= kDeadAt) {
        OnDie();
    }
}

engine::Routine EnemyMonkey::Cor_Die() {
    GameManager::instance->TimeSlow();
    // The head matches neither branch, so its death starts no respawn timer on the boss.
    if (monkeyBodyType == MonkeyBodyType::RightArm) {
        EnemyMonkeyBoss::instance->ArmBroken(false);
    } else if (monkeyBodyType == MonkeyBodyType::LeftArm) {
        EnemyMonkeyBoss::instance->ArmBroken(true);
    }
    ComboManager::instance->ComboAdd(GetTransform());
    co_await engine::WaitSeconds(0.1f);
    GetObject().SetActive(false);
}

}  // namespace game
