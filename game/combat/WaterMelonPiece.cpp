/*
 * Runs a watermelon piece through two phases: an arcing jump to a random nearby point, then a
 * wall-bouncing wander. Enabling picks the target and starts the jump routine, which moves the
 * piece once per frame. When it finishes, `canMove` hands the position over to the physics step.
 */
#include "game/combat/WaterMelonPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void WaterMelonPiece::OnEnable() {
    Enemy::OnEnable();
    StartRoutine(Cor_Invincibility());
    const engine::Vector2 d = engine::Random::InsideUnitCircle().Normalized();
    const float r = engine::Random::Range(0.5f, 2.0f);
    const engine::Vector3 p = GetTransform().Position();
    // Set before `JumpThenMove` starts, because the routine derives its direction and wall check
    // from it.
    jumpTarget = {p.x + d.x * r, p.y + d.y * r + engine::Random::Range(0.3f, 0.8f), p.z};
    StartRoutine(JumpThenMove());
}

engine::Routine WaterMelonPiece::JumpThenMove() {
    canMove = false;
    isJumping = true;
    float t = 0.0f;
    const engine::Vector3 start = GetTransform().Position();
    const engine::Vector3 dir = (jumpTarget - start).Normalized();
    if (dir.x != 0.0f || dir.y != 0.0f) {
        const float reach = engine::Vector2::Distance({start.x, start.y}, {jumpTarget.x, jumpTarget.y});
        const auto wall =
            engine::PhysicsWorld::Of(GetWorld()).RayCast({start.x, start.y}, {dir.x, dir.y}, reach, bounce.wallMask);
        if (wall) {
            // Lands 0.1 short of the wall along the jump direction, so the arc doesn't end inside
            // it.
            jumpTarget = {wall->point.x - 0.1f * dir.x, wall->point.y - 0.1f * dir.y, 0.0f};
        }
    }
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() / jumpDuration;
        float h = std::sin(engine::MathUtil::Pi * t);
        if (t > 0.5f) {
            // Shrinks the arc's second half when `fallSpeedMultiplier` is below 1: at 0.5 and t =
            // 0.75 the height is scaled by 0.75, bringing the piece down sooner.
            h *= 1.0f - engine::MathUtil::Clamp01((t - 0.5f) * 2.0f * (1.0f - fallSpeedMultiplier));
        }
        const float along = engine::MathUtil::Clamp01(t);
        GetTransform().SetPosition(start + (jumpTarget - start) * along + engine::Vector3{0.0f, h * jumpHeight, 0.0f});
        co_await engine::NextFrame();
    }
    isJumping = false;
    canMove = true;
    // For d = (0.8, 0.6) the heading becomes (0.8, -0.3), about 0.85 long, so the first step is
    // slightly shorter.
    const engine::Vector2 d = engine::Random::InsideUnitCircle().Normalized();
    // Always downwards from here on; the direction is not normalised again.
    bounce.Head({d.x, std::min(d.y, -0.3f)});
}

void WaterMelonPiece::OnPhysicsStep() {
    // During the jump `canMove` is false, which keeps the physics step from moving the piece
    // against the routine.
    if (!canMove || isGrounded || isMoveStop) {
        return;
    }
    bounce.Step(*this, engine::Time::FixedDeltaTime());
}

void WaterMelonPiece::OnTriggerEnter(engine::Collider& other) {
    if (LandOnGround(other, "WaterMelonPiece")) {
        engine::Log::Info(Name() + " Ground 충돌");
    }
}

engine::Routine WaterMelonPiece::Cor_Die() { return Cor_DieAndReturn("WaterMelonPiece"); }

}  // namespace game
