/*
 * Shakes by adding offsets to whatever position the target has, never by storing that position, so
 * other code may move the target meanwhile. `lastOffset` is the displacement currently applied;
 * every path that ends or replaces a shake takes it back before clearing it.
 */
#include "game/combat/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/services/Setting.h"
#include "game/services/Singleton.h"

namespace game {
namespace {

// The engine's vector equality: closer than 0.00001 counts as the same point.
bool IsNonZero(engine::Vector3 offset) { return offset.SqrMagnitude() >= 1e-10f; }

}  // namespace

engine::StrongHandle<CameraShake> CameraShake::instance;

void CameraShake::OnCreate() {
    if (!Singleton::Claim(instance, *this)) {
        return;
    }
    if (!shakeTarget && mainCamera) {
        shakeTarget = &mainCamera->GetObject();
    }
}

// Disabling in the middle of a shake must not leave the target displaced.
void CameraShake::OnDisable() { StopShake(true); }

bool CameraShake::IsShaking() const { return runningShake.IsRunning(); }

void CameraShake::Shake() { Shake(defaultShakeRange, defaultDuration); }

void CameraShake::Shake(float intensity, float duration) {
    if (!Setting::instance->isShake || !shakeTarget) {
        return;
    }
    // The old offset has to be removed first, because the new routine begins by zeroing
    // `lastOffset` and would make it permanent.
    StopShake(true);
    runningShake = StartRoutine(ShakeCoroutine(intensity, duration));
}

void CameraShake::StopShake(bool snapBack) {
    if (runningShake) {
        StopRoutine(runningShake);
        runningShake = {};
    }
    if (snapBack && shakeTarget) {
        TakeBackOffset();
    }
    // Without `snapBack` the target keeps its displacement, and forgetting the offset stops a
    // later shake from subtracting it.
    lastOffset = engine::Vector3{};
}

engine::Routine CameraShake::ShakeCoroutine(float intensity, float duration) {
    float elapsed = 0.0f;
    lastOffset = engine::Vector3{};
    while (elapsed < duration) {
        // Removing the previous offset first keeps offsets from adding up: 0.3 followed by -0.2
        // leaves the target at -0.2, not 0.1.
        TakeBackOffset();
        const float ox = engine::Random::Range(-intensity, intensity);
        const float oy = engine::Random::Range(-intensity, intensity);
        lastOffset = engine::Vector3{ox, oy, 0.0f};
        Displace(lastOffset);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    TakeBackOffset();
    runningShake = {};
    lastOffset = engine::Vector3{};
}

void CameraShake::TakeBackOffset() {
    if (IsNonZero(lastOffset)) {
        Displace(-lastOffset);
    }
}

void CameraShake::Displace(engine::Vector3 offset) {
    engine::Transform& target = shakeTarget->GetTransform();
    if (useLocalSpace) {
        target.SetLocalPosition(target.LocalPosition() + offset);
    } else {
        target.SetPosition(target.Position() + offset);
    }
}

}  // namespace game
