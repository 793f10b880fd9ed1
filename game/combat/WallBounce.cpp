/*
 * Moves an enemy in a straight line and turns it off walls. `Head` sets both directions; each
 * `Step` then casts ahead, moves, and blends `moveDir` towards `desiredDir` for the next step.
 */
#include "game/combat/WallBounce.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/Animator.h"
#include "game/combat/Enemy.h"

namespace game {

void WallBounce::Head(engine::Vector2 direction) {
    moveDir = direction;
    desiredDir = direction;
}

void WallBounce::Step(Enemy& enemy, float dt) {
    engine::Transform& transform = enemy.GetTransform();
    const engine::Vector3 p = transform.Position();
    const float step = dt * enemy.fallSpeed;
    engine::Vector2 delta = moveDir * step;
    // A zero direction cannot be cast along; it has no wall to meet either.
    if (moveDir.SqrMagnitude() > 0.0f) {
        const auto hit = engine::PhysicsWorld::Of(enemy.GetWorld()).RayCast({p.x, p.y}, moveDir, step + skin, wallMask);
        if (hit) {
            // With skin 0.05 and a wall at 0.12, the enemy travels 0.07; closer than the skin it
            // stays put instead of backing up.
            const float travel = std::max(0.0f, hit->distance - skin);
            if (auto* anim = enemy.GetComponent<Animator>()) {
                anim->SetTrigger(Animator::StringToHash("Wall"));
            }
            const engine::Vector2 n = hit->normal;
            // Mirrors the direction about the wall normal: (0.6, -0.8) against (-1, 0) becomes
            // (-0.6, -0.8).
            desiredDir = (moveDir - n * (2.0f * engine::Vector2::Dot(moveDir, n))).Normalized();
            delta = moveDir * travel;
        }
    }
    if (turnSharpness > 0.0f) {
        // Exponential blend, so the turn rate doesn't depend on step length: 20 × 0.02 s gives k ≈
        // 0.33.
        const float k = engine::MathUtil::Clamp01(1.0f - std::exp(-turnSharpness * dt));
        moveDir = (moveDir + (desiredDir - moveDir) * k).Normalized();
    } else {
        moveDir = desiredDir;
    }
    transform.SetPosition({p.x + delta.x, p.y + delta.y, 0.0f});
}

}  // namespace game
