/*
 * Flies an orb from its spawn point to the EXP bar in alternating legs: a quadratic Bezier curve
 * first, then a straight run to the bar's newer position, then a curve again. OnEnable resets the
 * flight state, since a pooled orb still carries the values of its last life. OnFrame moves the
 * orb once the random delay is over, while the trigger callback separately starts the timed return
 * to the pool.
 */
#include "game/flow/EXP.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/flow/GameManager.h"
#include "game/services/ObjectPool.h"

namespace game {
namespace {

bool HasNaN(engine::Vector3 p) { return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z); }

}  // namespace

void EXP::OnEnable() {
    player = GameManager::instance->expSlider.Get();
    startPoint = GetTransform().Position();
    endPoint = player->GetTransform().Position();
    ChooseControlPoint();
    t = 0.0f;
    useCurve = true;
    returning = false;
    startTime = engine::Time::Now() + engine::Random::Range(minStartDelay, maxStartDelay);
}

void EXP::ChooseControlPoint() {
    const engine::Vector3 middle = (startPoint + endPoint) * 0.5f;
    const engine::Vector3 control = middle + engine::Random::OnUnitSphere() * curveStrength;
    // With the middle as control point the curve collapses into the straight line, so a NaN offset
    // costs the bend but not the flight.
    controlPoint = HasNaN(control) ? middle : control;
}

void EXP::OnFrame() {
    if (!player || engine::Time::Now() < startTime) {
        return;
    }
    const float d = engine::Vector3::Distance(startPoint, endPoint);
    // The curve step divides by this length, so a leg without length leaves the orb where it is.
    if (d <= 0.0001f) {
        return;
    }
    engine::Transform& placement = GetTransform();
    if (useCurve) {
        // Dividing by the leg's length turns speed into a share of the leg: at speed 5 and d 10, a
        // 0.02 s frame adds 0.01, so the leg takes 2 s.
        t = engine::MathUtil::Clamp01(t + engine::Time::DeltaTime() * speed / d);
        const float u = 1.0f - t;
        const engine::Vector3 p = startPoint * (u * u) + controlPoint * (2.0f * u * t) + endPoint * (t * t);
        if (HasNaN(p)) {
            return;
        }
        placement.SetPosition(p);
        if (t >= 1.0f) {
            placement.SetPosition(endPoint);
            startPoint = endPoint;
            endPoint = player->GetTransform().Position();
            ChooseControlPoint();
            t = 0.0f;
            useCurve = false;
        }
        return;
    }
    const float step = speed * engine::Time::DeltaTime();
    placement.SetPosition(engine::Vector3::MoveTowards(placement.Position(), endPoint, step));
    if ((placement.Position() - endPoint).SqrMagnitude() < 9.9999994e-11f) {
        startPoint = endPoint;
        endPoint = player->GetTransform().Position();
        useCurve = true;
        ChooseControlPoint();
    }
}

void EXP::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().CompareTag("EXPSlider")) {
        return;
    }
    // Every touch shows its effect; the orb goes back to the pool once a life.
    if (!returning) {
        returning = true;
        StartRoutine(Cor_Destroy());
    }
    ObjectPool::SpawnFromPool("EXPEffect", GetTransform().Position());
}

engine::Routine EXP::Cor_Destroy() {
    co_await engine::WaitSeconds(1.0f);
    ObjectPool::ReturnToPool("EXP", GetObject());
}

}  // namespace game
