/*
 * Carries the shared life of an enemy: OnEnable and Init reset it for each use, OnFrame moves it
 * and refreshes its bars and isAttackable, and TakeDamage leads to OnDie once health runs out.
 * OnDie does the immediate effects and then starts Cor_Die, which pays out experience and reports
 * to the stage; derived classes await it before their own clean-up. Reaching the ground is a
 * separate end, through LandOnGround, which damages the tower. Objects come from pools, so
 * anything changed during one life has to be restored before the next.
 */
#include "game/combat/Enemy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "game/combat/Animator.h"
#include "game/combat/CameraShake.h"
#include "game/combat/PerkManager.h"
#include "game/combat/SpriteCutSpawner.h"
#include "game/combat/Swipe.h"
#include "game/combat/Tower.h"
#include "game/flow/ComboManager.h"
#include "game/flow/EditorStageData.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/StageManager.h"
#include "game/services/AndroidVibration.h"
#include "game/services/AudioManager.h"
#include "game/services/ObjectPool.h"
#include "game/services/Setting.h"
#include "game/services/WorldText.h"

namespace game {
namespace {

constexpr engine::Color kSlowTint{135.0f / 255.0f, 206.0f / 255.0f, 235.0f / 255.0f, 1.0f};

bool HasPerk(PerkFlag flag) { return PerkManager::instance->HasPerk(flag); }

void SetValue(const engine::Handle<engine::Slider>& slider, float value) {
    if (slider) {
        slider->SetValue(value);
    }
}

}  // namespace

// A pooled enemy still exists while it is inactive, so a valid handle alone does not show that it
// is in the scene.
bool Enemy::IsInPlay(const engine::Handle<Enemy>& enemy) { return enemy && enemy->GetObject().IsActiveInScene(); }

void Enemy::OnCreate() {
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<Animator>();
    if (sr) {
        // Saved before any hit flash can swap the material; Init and Cor_HitMaterial restore from
        // this copy.
        basematerial = sr->material;
    }
    currentHP = maxHP;
    // The untouched speed is kept here so that Init can undo slows left from an earlier use.
    baseFallSpeed = fallSpeed;
}

void Enemy::OnEnable() {
    ++life;
    isDead = false;
    ReturnAllSheaths();
    if (randomizeRotationOnEnable && rotationSpeedAbsMax > 0.0f) {
        float r = engine::Random::Range(-rotationSpeedAbsMax, rotationSpeedAbsMax);
        // Keeps the spin from being too slow to notice: with a minimum of 30, a draw of -12
        // becomes -30 and a draw of 0 becomes 30.
        if (std::abs(r) < minAbsRotationSpeed) {
            r = r < 0.0f ? -minAbsRotationSpeed : minAbsRotationSpeed;
        }
        rotationSpeed = r;
    }
    Init();
}

void Enemy::OnDisable() { StopAllRoutines(); }

void Enemy::Init() {
    if (sr) {
        sr->material = basematerial;
        sr->color = engine::Color::White();
    }
    slows.Clear();
    fallSpeed = baseFallSpeed;
    const EditorStageData* record = GetCurrentStageData();
    // Computed from baseHp, never from the previous maxHP, or the multipliers would pile up with
    // each reuse. In infinity mode each stage after the first adds 10 %: baseHp 50, multiplier 2
    // and stage 6 give 50 × 2 × 1.5 = 150.
    maxHP = record != nullptr ? baseHp * record->healthMultiplier : baseHp;
    if (StageManager::instance.IsAlive() && StageManager::instance->isInfinityMode()) {
        maxHP *= 1.0f + 0.1f * static_cast<float>(StageManager::instance->currentStage - 1);
    }
    currentHP = maxHP;
    isGrounded = false;
    coconutChainCount = std::max(0, coconutChainCount - 1);
    ClearCutsAndBars();
    // The stop must come before the start, or it would end the new bar fill as well. It also ends
    // flashes, bleeding and slows left over from before.
    StopAllRoutines();
    StartRoutine(Cor_SmoothFillHpBar());
}

void Enemy::ClearCutsAndBars() {
    cutPoints.clear();
    cutDirs.clear();
    SetValue(hpSlider, 0.0f);
    if (hpDelaySlider) {
        hpDelaySlider->SetValue(0.0f);
        // The delayed bar stays hidden until TakeDamage shows it on the first hit that lands.
        hpDelaySlider->GetObject().SetActive(false);
    }
    if (midpoint) {
        midpoint->SetActive(false);
    }
}

void Enemy::OnFrame() {
    // A stopped enemy skips everything below, not just the fall: its bars, spin and shield freeze,
    // and isAttackable keeps its last value.
    if (isMoveStop) {
        return;
    }
    engine::Transform& transform = GetTransform();
    slows.Sync(fallSpeed);
    if (!isGrounded) {
        transform.Translate({0.0f, -fallSpeed * engine::Time::DeltaTime(), 0.0f});
    }
    if (!isBoss && shield) {
        shield->SetActive(coconutChainCount > 0);
    }
    if (midpoint && HasPerk(PerkFlag::CriticalArea)) {
        if (PerkManager::instance->swipe) {
            // This writes to the swipe held by PerkManager, not to anything of this enemy;
            // repeating it every frame changes nothing further.
            PerkManager::instance->swipe->criticalRadius = 0.23f;
        }
        midpoint->GetTransform().SetLocalScale({6.0f, 6.0f, 6.0f});
    }
    const float ratio = currentHP / maxHP;
    SetValue(hpSlider, ratio);
    if (hpDelaySlider) {
        const float v = hpDelaySlider->Value();
        // The delayed bar covers a share of the remaining gap each frame: from 1 towards 0.5 with
        // a frame of 0.02 s it moves by 4 % of 0.5, to 0.98. The clamp makes a frame of half a
        // second or more land on the ratio instead of past it.
        hpDelaySlider->SetValue(v + (ratio - v) * engine::MathUtil::Clamp01(2.0f * engine::Time::DeltaTime()));
    }
    RotateIndicator();
    // Evaluated after the move, so the height is this frame's. Dagger picks its targets by this
    // flag and TakeDamage refuses hits without it.
    isAttackable = transform.Position().y <= attackableY && !isDead && GetObject().IsActiveInScene();
}

void Enemy::RotateIndicator() {
    // Unscaled time lets the spin keep its pace while the game runs in slow motion.
    const float dt = useUnscaledRotation ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (dt <= 0.0f || rotationSpeed == 0.0f) {
        return;
    }
    // When the midpoint is missing or hidden, the whole enemy turns instead.
    if (rotateMidpoint && midpoint && midpoint->IsActiveInScene()) {
        midpoint->GetTransform().Rotate(dt * rotationSpeed);
        return;
    }
    GetTransform().Rotate(dt * rotationSpeed);
}

void Enemy::TakeDamage(float damage, engine::Vector3 hitPos, float /*angle*/, bool isCritical, float shakePower) {
    // Tested before everything else, so a protected enemy shows the block text even for a hit that
    // would have been ignored anyway.
    if (coconutChain()) {
        ObjectPool::SpawnFromPool("BlockText", GetTransform().Position());
        return;
    }
    // A hit of 0 or less would heal; it is ignored like any hit that does not land.
    if (isInvincibility || !isAttackable || isDead || !GetObject().IsActiveInScene() || damage <= 0.0f) {
        return;
    }
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(GetTransform().Position(), "히트", engine::Random::Range(1.1f, 1.2f), 1.0f,
                                          nullptr, 128);
    }
    currentHP -= damage;
    StartRoutine(Cor_HitMaterial());
    if (hpDelaySlider) {
        hpDelaySlider->GetObject().SetActive(true);
    }
    ShowHit(damage, hitPos, isCritical, shakePower);
    // Death comes at 1 health or less, not at 0: an enemy with 30 health dies from a hit of 29.
    if (currentHP <= 1.0f) {
        OnDie();
    }
}

void Enemy::ShowHit(float damage, engine::Vector3 hitPos, bool isCritical, float shakePower) {
    const char* numberTag = isCritical ? "CriticalDamageText" : "DamageText";
    if (engine::SceneObject* number = ObjectPool::SpawnFromPool(numberTag, hitPos)) {
        if (auto* label = number->GetComponent<WorldText>()) {
            // Only the shown number is rounded, with halves going to the even neighbour (12.5
            // shows 12, 13.5 shows 14); the health loses the exact damage.
            label->text = std::to_string(engine::MathUtil::RoundHalfEven(damage));
        }
    }
    ObjectPool::SpawnFromPool(isCritical ? "CriticalHitEffect" : "HitEffect", hitPos);
    if (CameraShake::instance.IsAlive()) {
        const float s = isCritical ? 2.0f * shakePower : shakePower;
        CameraShake::instance->Shake(s, s);
    }
}

void Enemy::OnDie() {
    engine::Log::Info("죽음");
    if (isDead) {
        return;
    }
    // Set before any effect is spawned, so that further damage is refused by TakeDamage and a
    // repeated OnDie ends above.
    isDead = true;
    const engine::Vector3 position = GetTransform().Position();
    if (HasPerk(PerkFlag::Boom) && engine::Random::Range(0, 10) <= 5) {
        ObjectPool::SpawnFromPool("BoomEffect", position);
    }
    if (HasPerk(PerkFlag::KillDagger)) {
        ObjectPool::SpawnFromPool("Dagger", position);
        if (HasPerk(PerkFlag::DeathFlower)) {
            ObjectPool::SpawnFromPool("Dagger", position);
        }
    }
    ReturnAllSheaths();
    const engine::StrongHandle<SpriteCutSpawner>& spawner = SpriteCutSpawner::instance;
    if (spawner.IsAlive() && spawner->IsActiveAndEnabled() && sr) {
        // The first MAX_CUTS cuts are used, in the order they were registered. One count serves
        // both lists because RegisterCut always extends them together.
        const std::size_t n = std::min<std::size_t>(SpriteCutSpawner::MAX_CUTS, cutPoints.size());
        spawner->SpawnMultiCut(sr->sprite, std::span(cutPoints).first(n), std::span(cutDirs).first(n),
                               &GetTransform());
    }
    if (!GetObject().IsActiveInScene()) {
        return;
    }
    const EditorStageData* record = GetCurrentStageData();
    // The stage's gold is split evenly: 100 gold over 20 enemies gives 5 each. Without a stage
    // record the reward is 1.
    const float gold = record != nullptr ? record->gold / ShareDivisor() : 1.0f;
    if (!isSubEnemy) {
        GameManager::instance->AddGold(GetTransform(), gold);
    }
    StartRoutine(Cor_Die());
}

engine::Routine Enemy::Cor_Die() {
    GameManager::instance->TimeSlow();
    if (!isSubEnemy) {
        for (int i = 0; i < 3; ++i) {
            ObjectPool::SpawnFromPool("EXP", GetTransform().Position());
        }
    }
    // Collected first and returned afterwards, so the child list is not being walked while sheaths
    // leave it. ReturnAllSheaths does the same for the whole tree.
    std::vector<engine::SceneObject*> sheaths;
    for (const auto& child : GetObject().Children()) {
        if (child->CompareTag("Sheath")) {
            sheaths.push_back(child.get());
        }
    }
    for (engine::SceneObject* sheath : sheaths) {
        ObjectPool::ReturnToPool("Sheath", *sheath);
    }
    ComboManager::instance->ComboAdd(GetTransform());
    co_await engine::WaitSeconds(0.1f);
    if (StageManager::instance.IsAlive()) {
        StageManager::instance->OnEnemyDied(*this);
    }
    const EditorStageData* record = GetCurrentStageData();
    const float exp = record != nullptr ? record->exp / ShareDivisor() : 10.0f;
    StageManager::instance->EnemyAliveUIUpdate();
    if (!isSubEnemy) {
        LevelManager::instance->EXPAdd(exp);
    }
}

void Enemy::ReturnAllSheaths() {
    std::vector<engine::SceneObject*> sheaths;
    GetObject().ForEachInTree([&](engine::SceneObject& below) {
        if (&below != &GetObject() &&
            (below.CompareTag("Sheath") || below.Name().find("Sheath") != std::string::npos)) {
            sheaths.push_back(&below);
        }
    });
    for (engine::SceneObject* sheath : sheaths) {
        ObjectPool::ReturnToPool("Sheath", *sheath);
    }
}

engine::Routine Enemy::Cor_SmoothFillHpBar() {
    if (!hpSlider || !hpDelaySlider) {
        co_return;
    }
    hpSlider->SetValue(0.0f);
    hpDelaySlider->SetValue(0.0f);
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::DeltaTime();
        const float s = engine::MathUtil::EaseInOut(elapsed / 0.5f);
        SetValue(hpSlider, s);
        SetValue(hpDelaySlider, 0.95f * s);
        // The frame is awaited before the end test so that the last step is drawn too. The writes
        // after the loop then set both bars to exactly full, wherever the final step landed.
        co_await engine::NextFrame();
        if (elapsed >= 0.5f) {
            break;
        }
    }
    SetValue(hpSlider, 1.0f);
    SetValue(hpDelaySlider, 1.0f);
}

void Enemy::RegisterCut(engine::Vector2 cutPoint, engine::Vector2 cutDir) {
    cutPoints.push_back(cutPoint);
    cutDirs.push_back(cutDir);
}

void Enemy::RegisterWorldCut(engine::Vector2 cutPoint, engine::Vector2 cutDir) {
    // Cuts are stored in the enemy's own space, so they stay in place on the sprite while it falls
    // and turns. For an unrotated, unscaled enemy at (3,2), the world point (3.5,2) is stored as
    // (0.5,0).
    const auto [point, dir] = LocalCut(cutPoint, cutDir);
    RegisterCut(point, dir);
}

std::pair<engine::Vector2, engine::Vector2> Enemy::LocalCut(engine::Vector2 cutPoint, engine::Vector2 cutDir) const {
    const engine::Transform& local = GetTransform();
    const engine::Vector3 point = local.InverseTransformPoint({cutPoint.x, cutPoint.y, 0.0f});
    const engine::Vector3 dir = local.InverseTransformDirection({cutDir.x, cutDir.y, 0.0f}).Normalized();
    return {point.XY(), dir.XY()};
}

void Enemy::ApplyScald() {
    // A new scald during a running one is dropped; it neither stacks nor extends it.
    if (!GetObject().IsActiveInScene() || scaldCoroutine.IsRunning()) {
        return;
    }
    scaldCoroutine = StartRoutine(Cor_Scald());
}

engine::Routine Enemy::Cor_Scald() {
    if (!HasPerk(PerkFlag::Bleeding)) {
        co_return;
    }
    // Six ticks of a tenth each make at most 60 % of the swipe's attack power. They go through
    // TakeDamage, so protection or an unattackable enemy cancels single ticks without ending the
    // series.
    for (int tick = 0; tick < 6; ++tick) {
        if (tick > 0) {
            co_await engine::WaitSeconds(0.2f);
        }
        if (Setting::instance && Setting::instance->isHaptic) {
            AndroidVibration::Vibrate(10, 255);
        }
        TakeDamage(PerkManager::instance->swipe->attackPower / 10.0f, GetTransform().Position(), 3000.0f, false, 0.02f);
        if (isDead) {
            co_return;
        }
    }
    // This last pause keeps the routine running, so a new scald can begin only 0.2 s after the
    // final tick, about 1.2 s after the first.
    co_await engine::WaitSeconds(0.2f);
}

void Enemy::FallSpeedSlow() {
    if (GetObject().IsActiveInScene() && HasPerk(PerkFlag::IceSword)) {
        StartRoutine(Cor_FallSpeedSlow());
    }
}

engine::Routine Enemy::Cor_FallSpeedSlow() {
    // Other components run this on themselves, so the enemy may be gone when the slow ends.
    const engine::Handle<Enemy> self = this;
    const int life = slows.Begin(fallSpeed);
    if (sr) {
        sr->color = kSlowTint;
    }
    co_await engine::WaitSeconds(1.0f);
    if (!self) {
        co_return;
    }
    // End receives the number that Begin returned, and the tint is removed only if it reports
    // true; otherwise the colour stays as it is.
    if (slows.End(fallSpeed, life) && sr) {
        sr->color = engine::Color::White();
    }
}

engine::Routine Enemy::Cor_HitMaterial() {
    if (sr) {
        sr->material = hitmaterial;
    }
    co_await engine::WaitSeconds(0.2f);
    if (sr) {
        // Puts back the saved material rather than the one found at the start, so overlapping
        // flashes cannot leave the hit material on.
        sr->material = basematerial;
    }
}

engine::Routine Enemy::Cor_Invincibility() {
    isInvincibility = true;
    co_await engine::WaitSeconds(0.5f);
    isInvincibility = false;
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (!IsGround(other)) {
        return;
    }
    isGrounded = true;
    LogGroundContact();
}

void Enemy::OnGroundContact(engine::Collider& other, const std::string& poolTag) {
    if (LandOnGround(other, poolTag)) {
        LogGroundContact();
    }
}

// The result tells the caller whether this contact was a landing, so that OnGroundContact logs
// only real ones. A landing pays no gold or experience here, unlike OnDie and Cor_Die.
bool Enemy::LandOnGround(engine::Collider& other, const std::string& poolTag) {
    if (!IsGround(other)) {
        return false;
    }
    GameManager::instance->GameOverEffect(&GetObject());
    isGrounded = true;
    ObjectPool::ReturnToPool(poolTag, GetObject());
    if (StageManager::instance.IsAlive()) {
        StageManager::instance->OnEnemyDied(*this);
    }
    // The tower is looked for on the ground collider itself; ground without one takes no damage.
    if (auto* tower = other.GetComponent<Tower>()) {
        tower->TakeDamage(attackPower);
    }
    ObjectPool::SpawnFromPool("AttackBoomEffect", GetTransform().Position());
    if (CameraShake::instance.IsAlive()) {
        CameraShake::instance->Shake(0.06f, 0.06f);
    }
    return true;
}

void Enemy::SpawnIntoAliveList(const std::string& poolTag) {
    engine::SceneObject* spawned = ObjectPool::SpawnFromPool(poolTag, GetTransform().Position());
    if (spawned == nullptr) {
        return;
    }
    if (auto* child = spawned->GetComponent<Enemy>()) {
        // Dagger and ElectricChain search this list for targets, so a spawned enemy left out of it
        // would never be found by them.
        StageManager::instance->aliveEnemies.emplace_back(child);
    }
}

// The tag is taken by value because the routine outlives the call; a reference could dangle after
// the first wait. Naming Enemy::Cor_Die explicitly bypasses overrides, so an override may itself
// await this routine without endless recursion.
engine::Routine Enemy::Cor_DieAndReturn(std::string poolTag) {
    co_await Enemy::Cor_Die();
    ObjectPool::ReturnToPool(poolTag, GetObject());
}

bool Enemy::IsGround(const engine::Collider& other) const {
    return other.GetObject().Layer() == engine::PhysicsWorld::Of(GetWorld()).GetLayers().NameToLayer("Ground");
}

void Enemy::LogGroundContact() const {
    const engine::Vector3 at = GetTransform().Position();
    char place[96];
    std::snprintf(place, sizeof place, "(%.2f, %.2f, %.2f)", at.x, at.y, at.z);
    engine::Log::Info(Name() + "이 ground 트리거에 닿음! 위치: " + place);
}

const EditorStageData* Enemy::GetCurrentStageData() const {
    if (!StageManager::instance.IsAlive()) {
        return nullptr;
    }
    return StageManager::instance->CurrentStageRecord();
}

// Needs a live StageManager; callers ask for it only after getting a stage record, which implies
// one. A count of 0 yields 1, so the division stays defined.
float Enemy::ShareDivisor() {
    const int total = StageManager::instance->totalEnemyCount;
    return total > 0 ? static_cast<float>(total) : 1.0f;
}

}  // namespace game
