/*
 * Runs a repeating attack in a routine that lives from enable to disable. Each round picks a
 * target, sends the avatar off on its dash, and settles hit point, critical hit and angle from
 * positions read before that dash. The damage is therefore dealt at once and does not wait for the
 * avatar to arrive. The target first receives the cut, then the damage, then the optional effects,
 * followed by vibration, sound and sword wave.
 */
#include "game/combat/ShadowNinja.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CameraShake.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Player.h"
#include "game/combat/Swipe.h"
#include "game/services/AndroidVibration.h"
#include "game/services/AudioManager.h"
#include "game/services/ObjectPool.h"
#include "game/services/Setting.h"

namespace game {

void ShadowNinja::SetPlayer(Player* avatar) { player = avatar; }

void ShadowNinja::OnCreate() {
    if (!player) {
        player = GetComponent<Player>();
    }
    // The floor of 0.01 s applies to the scaled wait only; the real-time branch of the loop uses
    // `attackInterval` as it is.
    _waitScaled = std::max(attackInterval, 0.01f);
}

void ShadowNinja::OnEnable() { StartRoutine(AutoAttackLoop()); }

// Ends the endless loop, so that enabling again leaves one loop running and not two.
void ShadowNinja::OnDisable() { StopAllRoutines(); }

engine::Routine ShadowNinja::AutoAttackLoop() {
    while (true) {
        if (useRealtimeInterval) {
            co_await engine::WaitRealSeconds(attackInterval);
        } else {
            co_await engine::WaitSeconds(_waitScaled);
        }
        TryAutoAttack();
    }
}

void ShadowNinja::TryAutoAttack() {
    // The real-time wait goes on while the panel is open, so the check has to be made here. The
    // skipped attack is not made up for; the next try comes a full interval later.
    if (PerkManager::instance->isPerkPanel) {
        return;
    }
    Enemy* target = FindBestTarget();
    if (target == nullptr || target->currentHP <= 0.0f) {
        return;
    }
    const engine::Vector3 start = GetTransform().Position();
    const engine::Vector3 end = target->GetTransform().Position();
    const engine::Vector3 v = end - start;
    // The limit is squared: targets closer than 0.01 units are skipped, as they give no usable
    // direction.
    if (v.SqrMagnitude() < 0.0001f) {
        return;
    }
    const engine::Vector3 dir = v.Normalized();
    // The avatar only shows the attack. Without one, the cut and the damage below still happen.
    if (player) {
        player->PositionTeleport(start, end);
    }
    const engine::Vector3 hitPoint = GetHitPoint(start, dir, *target).value_or(end);
    const bool crit = IsCriticalHitByMidpoint(*target, start.XY(), end.XY());
    // A slash to the right, direction (1, 0), gives 90 degrees; one straight up gives 180.
    const float angle = std::atan2(dir.y, dir.x) * engine::MathUtil::Rad2Deg + 90.0f;
    if (spawnSheathSlash && !stretchPrefab.empty()) {
        MarkSheath(*target, hitPoint, angle);
    }
    engine::Transform& body = target->GetTransform();
    // In the body's own space the cut keeps its place on the body when the enemy moves or turns.
    // The direction is normalized again after the conversion.
    if (useLocalCutCoords) {
        const engine::Vector3 point = body.InverseTransformPoint(hitPoint);
        target->RegisterCut(point.XY(), body.InverseTransformDirection(dir).Normalized().XY());
    } else {
        target->RegisterCut(hitPoint.XY(), dir.XY());
    }
    // With an attack power of 40 a critical hit deals 20 and a plain one 10.
    const float damage = PerkManager::instance->swipe->attackPower * (crit ? 0.5f : 0.25f);
    target->TakeDamage(damage, hitPoint, angle, crit, 0.06f);
    if (applyBleed) {
        target->ApplyScald();
    }
    if (applySlow) {
        target->FallSpeedSlow();
    }
    SafeVibrate(100);
    PlaySound("공격", 1.2f, 1.25f);
    if (crit) {
        PlaySound("크리티컬", 1.1f, 1.2f);
    }
    if (spawnSwordWave) {
        // The wave is turned a further quarter: a slash to the right, at 90, spawns it at 180.
        ObjectPool::SpawnFromPool("ShadowSwordWave", hitPoint, angle + 90.0f);
    }
}

// Spawns the mark as a child of the target, then moves it from the target's origin to the hit
// point. If the pool returns null, the sound and the shake still play.
void ShadowNinja::MarkSheath(Enemy& target, engine::Vector3 hitPoint, float angle) const {
    SafeVibrate(50);
    engine::SceneObject* sheath =
        ObjectPool::SpawnFromPool("Sheath", target.GetTransform().Position(), target.GetTransform());
    PlaySound("칼집", 1.0f, 1.05f);
    if (sheath != nullptr) {
        sheath->GetTransform().SetPositionAndRotation(hitPoint, angle);
    }
    if (CameraShake::instance.IsAlive()) {
        CameraShake::instance->Shake(0.05f, 0.05f);
    }
}

Enemy* ShadowNinja::FindBestTarget() const {
    const engine::Vector3 from = GetTransform().Position();
    Enemy* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Enemy* enemy : GetWorld().FindObjectsOfType<Enemy>()) {
        if (!enemy->GetObject().IsActiveInScene() || enemy->currentHP <= 0.0f) {
            continue;
        }
        const float d2 = (enemy->GetTransform().Position() - from).SqrMagnitude();
        // Both sides are squared, so a radius of 20 compares against 400, and an enemy at exactly
        // 20 is still in reach.
        if (findRadius > 0.0f && d2 > findRadius * findRadius) {
            continue;
        }
        // Tested after the radius, so no ray is cast for enemies out of reach.
        if (requireLineOfSight && IsLineBlocked(from, enemy->GetTransform().Position())) {
            continue;
        }
        if (d2 < bestDistance) {
            bestDistance = d2;
            best = enemy;
        }
    }
    return best;
}

bool ShadowNinja::IsLineBlocked(engine::Vector3 a, engine::Vector3 b) const {
    // With no obstacle layers set, nothing can block the view.
    if (obstacleMask == 0) {
        return false;
    }
    const engine::Vector2 d = b.XY() - a.XY();
    const float length = d.Magnitude();
    // Coinciding points count as unblocked; this also guards the division by `length` below.
    if (length <= 0.0f) {
        return false;
    }
    // The ray is exactly as long as the gap, so an obstacle behind the enemy does not count.
    return engine::PhysicsWorld::Of(GetWorld()).RayCast(a.XY(), d / length, length, obstacleMask).has_value();
}

std::optional<engine::Vector3> ShadowNinja::GetHitPoint(engine::Vector3 origin, engine::Vector3 dir,
                                                        const Enemy& target) {
    const auto* col = target.GetComponent<engine::Collider>();
    if (col == nullptr) {
        return std::nullopt;
    }
    const engine::LayerMask layer = engine::Layers::MaskOf(col->GetObject().Layer());
    const auto hit = engine::PhysicsWorld::Of(target.GetWorld()).RayCast(origin.XY(), dir.XY(), 100.0f, layer);
    if (hit) {
        return engine::Vector3{hit->point.x, hit->point.y, 0.0f};
    }
    // The offset is in the collider's local space and must be transformed before it can serve as a
    // world hit point.
    const engine::Vector2 centre = col->Offset();
    return col->GetTransform().TransformPoint({centre.x, centre.y, 0.0f});
}

// Measures from the midpoint to the segment between clone and enemy, not to the endless line
// through them. With the default radius a midpoint 0.3 away is critical and one 0.4 away is not.
// An enemy without a midpoint never takes a critical hit.
bool ShadowNinja::IsCriticalHitByMidpoint(const Enemy& enemy, engine::Vector2 segA, engine::Vector2 segB) const {
    const engine::SceneObject* spot = enemy.midpoint.Get();
    if (spot == nullptr || (requireMidpointActive && !spot->IsActiveInScene())) {
        return false;
    }
    return Swipe::DistancePointToSegment(spot->GetTransform().Position().XY(), segA, segB) <= criticalRadius;
}

void ShadowNinja::SafeVibrate(long milliseconds) {
    if (!Setting::instance.IsAlive() || !Setting::instance->isHaptic) {
        return;
    }
    // A vibrator that fails must not cost the clone its attack.
    try {
        AndroidVibration::Vibrate(milliseconds, 255);
    } catch (const std::exception&) {
    }
}

// Draws a new pitch between the two bounds on each call; without an audio service it does nothing.
void ShadowNinja::PlaySound(const char* key, float minPitch, float maxPitch) const {
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(GetTransform().Position(), key, engine::Random::Range(minPitch, maxPitch),
                                          1.0f, nullptr, 128);
    }
}

}  // namespace game
