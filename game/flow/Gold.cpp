/*
 * Throws an enabled coin on a short random hop, then pulls it toward the gold counter. `OnEnable`
 * picks the target and landing point and starts `JumpThenFollow`, which moves the coin frame by
 * frame. `OnFrame` holds back while `isJumping` is set, so the two do not compete for the
 * position.
 */
#include "game/flow/Gold.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"

namespace game {

void Gold::OnEnable() {
    if (GameManager::instance.IsAlive() && GameManager::instance->goldUIPos) {
        target = GameManager::instance->goldUIPos.Get();
    } else {
        engine::Log::Warning("Gold: GameManager 또는 goldUIPos가 없습니다!");
    }
    const engine::Vector2 dir = engine::Random::InsideUnitCircle().Normalized();
    const float range = engine::Random::Range(0.5f, 2.0f);
    jumpTarget = GetTransform().Position() + engine::Vector3(dir * range);
    jumpTarget.y += engine::Random::Range(0.3f, 0.8f);
    StartRoutine(JumpThenFollow());
}

engine::Routine Gold::JumpThenFollow() {
    isJumping = true;
    constexpr float duration = 0.4f;
    float t = 0.0f;
    const engine::Vector3 start = GetTransform().Position();
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() / duration;
        // Half a sine wave lifts the path: 0 at t = 0, 0.5 units at t = 0.5, 0 again at t = 1.
        const engine::Vector3 arc{0.0f, 0.5f * std::sin(engine::MathUtil::Pi * t), 0.0f};
        GetTransform().SetPosition(engine::Vector3::Lerp(start, jumpTarget, t) + arc);
        co_await engine::NextFrame();
    }
    isJumping = false;
}

void Gold::OnFrame() {
    if (isJumping || !target) {
        return;
    }
    engine::Transform& placement = GetTransform();
    // The step is a share of the remaining distance, about 0.17 at 60 frames per second; the clamp
    // keeps frames longer than 0.1 s from overshooting.
    placement.SetPosition(engine::Vector3::Lerp(placement.Position(), target->GetTransform().Position(),
                                                engine::MathUtil::Clamp01(engine::Time::DeltaTime() * 10.0f)));
}

}  // namespace game
