/*
 * Moves a knife through delay, curve and chase, all driven from OnFrame by startTime, target and
 * useCurve. OnEnable resets this state for each launch, since the object is reused. Each frame
 * then checks the target, replaces it if needed, refreshes endPoint, and lets Fly move the knife
 * and FaceFlight turn it by the distance covered since prevPos. A touch starts Cor_Destroy, but
 * flying and hitting go on until the object is back in the pool.
 */
#include "game/combat/Dagger.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/SlashAngle.h"
#include "game/combat/Swipe.h"
#include "game/flow/StageManager.h"
#include "game/services/ObjectPool.h"

namespace game {

void Dagger::OnEnable() {
    // A Cor_Destroy still waiting from an earlier flight would return the relaunched knife to the
    // pool in mid-air.
    StopAllRoutines();
    if (sprite) {
        sprite->SetEnabled(true);
    }
    AcquireTarget(true);
    startPoint = GetTransform().Position();
    // Without a target the curve shrinks to a point; OnFrame builds a real one once AcquireTarget
    // succeeds.
    endPoint = target ? target->GetTransform().Position() : startPoint;
    SetControlPointFrom(startPoint, endPoint);
    t = 0.0f;
    useCurve = true;
    startTime = engine::Time::Now() + engine::Random::Range(minStartDelay, maxStartDelay);
    prevPos = GetTransform().Position();
    GetTransform().SetRotation(90.0f);
}

bool Dagger::AcquireTarget(bool logIfMissing) {
    if (!StageManager::instance.IsAlive()) {
        if (logIfMissing) {
            engine::Log::Warning("[Dagger] StageManager.instance가 없습니다.");
        }
        target = nullptr;
        return false;
    }
    const engine::Vector3 here = GetTransform().Position();
    Enemy* best = nullptr;
    // Distances are compared squared, which saves the roots: a radius of 8 gives a limit of 64.
    float bestDistance = searchRadius * searchRadius;
    for (const engine::Handle<Enemy>& entry : StageManager::instance->aliveEnemies) {
        if (!Enemy::IsInPlay(entry) || !entry->isAttackable) {
            continue;
        }
        const float distance = (entry->GetTransform().Position() - here).SqrMagnitude();
        // The second test admits a first candidate exactly on the radius (64 against 64). Later
        // candidates must be strictly nearer, so a tie keeps the earlier one.
        if (distance < bestDistance || (best == nullptr && distance <= bestDistance)) {
            best = entry.Get();
            bestDistance = distance;
        }
    }
    target = best;
    if (best == nullptr && logIfMissing) {
        char radius[32];
        const auto end = std::to_chars(radius, radius + sizeof radius, searchRadius).ptr;
        engine::Log::Info("[Dagger] 반경 내 타겟 없음 (searchRadius=" + std::string(radius, end) + ")");
    }
    return best != nullptr;
}

void Dagger::SetControlPointFrom(engine::Vector3 s, engine::Vector3 e) {
    const engine::Vector3 m = (s + e) / 2.0f;
    if ((e - s).SqrMagnitude() <= EPS) {
        controlPoint = m;
        return;
    }
    const engine::Vector3 n = (e - s).Normalized();
    const float side = engine::Random::Range(0.0f, 1.0f) < 0.5f ? -curveStrength : curveStrength;
    // (-n.y, n.x) is the flight direction turned by 90 degrees. From (0,0) to (4,0) with side 2
    // the control point is (2,2), and the curve passes through (2,1) halfway, so it bulges by half
    // of curveStrength.
    controlPoint = {m.x - n.y * side, m.y + n.x * side, m.z};
}

engine::Vector3 Dagger::Bezier2(engine::Vector3 s, engine::Vector3 c, engine::Vector3 e, float t) {
    const float u = 1.0f - t;
    return s * (u * u) + c * (2.0f * u * t) + e * (t * t);
}

void Dagger::OnFrame() {
    prevPos = GetTransform().Position();
    if (engine::Time::Now() < startTime) {
        return;
    }
    // The margin stops a target at the edge from being dropped and retaken in turn: with 8 and
    // 0.25 it is taken up to 8 units and kept up to 8.25.
    const float dropAt = searchRadius + outHysteresis;
    if (dropTargetWhenOut && Enemy::IsInPlay(target) &&
        (target->GetTransform().Position() - prevPos).SqrMagnitude() > dropAt * dropAt) {
        target = nullptr;
    }
    if (!Enemy::IsInPlay(target)) {
        if (!AcquireTarget(false)) {
            return;
        }
        startPoint = prevPos;
        endPoint = target->GetTransform().Position();
        SetControlPointFrom(startPoint, endPoint);
        t = 0.0f;
        useCurve = true;
    } else {
        endPoint = target->GetTransform().Position();
    }
    const float d = (startPoint - endPoint).Magnitude();
    if (d <= EPS) {
        return;
    }
    Fly(d);
    FaceFlight();
}

void Dagger::Fly(float d) {
    engine::Transform& transform = GetTransform();
    if (useCurve) {
        // Progress is measured on the straight chord: speed 5, a chord of 10 and a frame of 0.02 s
        // add 0.01. A bent path is longer than its chord, so the knife covers more than speed
        // units per second on average.
        t = std::clamp(t + engine::Time::DeltaTime() * speed / std::max(d, EPS), 0.0f, 1.0f);
        const engine::Vector3 p = Bezier2(startPoint, controlPoint, endPoint, t);
        if (std::isnan(p.x)) {
            return;
        }
        transform.SetPosition(p);
        if (t >= 1.0f) {
            useCurve = false;
            startPoint = endPoint;
            t = 0.0f;
        }
        return;
    }
    transform.SetPosition(engine::Vector3::MoveTowards(transform.Position(), endPoint, speed * engine::Time::DeltaTime()));
    // Caught up to within 0.001 units. The next move is a curve whose control point equals its
    // start, which gives a straight path that starts slowly: a quarter of the way at t = 0.5.
    if ((endPoint - transform.Position()).SqrMagnitude() <= 0.000001f) {
        startPoint = endPoint;
        SetControlPointFrom(endPoint, endPoint);
        useCurve = true;
        t = 0.0f;
    }
}

void Dagger::FaceFlight() {
    const engine::Vector3 moved = GetTransform().Position() - prevPos;
    // A knife that barely moved keeps its angle, as the direction of a near-zero step means
    // nothing.
    if (moved.SqrMagnitude() > 0.00000001f) {
        GetTransform().SetRotation(std::atan2(moved.y, moved.x) * engine::MathUtil::Rad2Deg + rotationOffsetDeg);
    }
}

void Dagger::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().CompareTag("Enemy")) {
        return;
    }
    if (auto* enemy = other.GetObject().GetComponent<Enemy>()) {
        enemy->TakeDamage(PerkManager::instance->swipe->attackPower / 6.0f, GetTransform().Position(),
                          SlashAngle::NoDirection, false, 0.06f);
    }
    StartRoutine(Cor_Destroy());
}

engine::Routine Dagger::Cor_Destroy() {
    if (sprite) {
        sprite->SetEnabled(false);
    }
    co_await engine::WaitSeconds(0.5f);
    ObjectPool::ReturnToPool("Dagger", GetObject());
}

}  // namespace game
