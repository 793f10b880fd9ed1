/*
 * Moves the avatar with coroutines and launches pooled daggers. `PositionTeleport` replaces any
 * running dash with a new `Cor_MoveUntilWall`, which fixes its end point with a single ray before
 * moving and then awaits `MoveSmoothToWall` to get there. The kind of surface hit decides what
 * follows the glide: a pose, a sideways slide or nothing more. The slide is a routine of its own,
 * so `moveCo` stands for the dash alone.
 */
#include "game/combat/Player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Animator.h"
#include "game/combat/Ghost.h"
#include "game/combat/PerkManager.h"
#include "game/services/ObjectPool.h"

namespace game {
namespace {

// Used only when the ray finds nothing. A surface 60 units away is within `kDashRay`, so that dash
// runs 59.5 units.
constexpr float kDashRange = 10.0f;
constexpr float kDashRay = 100.0f;
constexpr float kStopShort = 0.5f;
constexpr float kSlideRay = 50.0f;
constexpr float kSlideSpeed = 30.0f;

enum class Stop { None, Wall, Ground, Top };

bool InMask(engine::LayerMask mask, int layer) { return (mask & engine::Layers::MaskOf(layer)) != 0; }

}  // namespace

const int Player::HashAttack = Animator::StringToHash("Attack");
const int Player::HashWall = Animator::StringToHash("Wall");

void Player::OnCreate() {
    anim = GetComponent<Animator>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Each later flip is built from this copy, so mirroring never accumulates.
    baseScale = GetTransform().LocalScale();
}

void Player::OnFrame() {
    // `_nextDaggerTime` starts at 0 and stands still without the perk, so the first volley comes
    // on the first frame that the perk is held.
    if (!PerkManager::instance->HasPerk(PerkFlag::Dagger) || !autoSpawnDaggers ||
        engine::Time::Now() < _nextDaggerTime) {
        return;
    }
    SpawnDaggersAtAllPositions(PerkManager::instance->HasPerk(PerkFlag::DeathFlower) ? 6 : 3);
    _nextDaggerTime = engine::Time::Now() + daggerCooldown;
}

void Player::SpawnDaggersAtAllPositions(int count) {
    // Asking for 12 with 5 positions gives 5. An unset entry still uses up its place: 3 asked with
    // one of them unset launches 2.
    const int n = std::min(count, static_cast<int>(daggerPos.size()));
    int launched = 0;
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* position = daggerPos[i].Get();
        if (position == nullptr) {
            continue;
        }
        ObjectPool::SpawnFromPool("Dagger", position->GetTransform().Position());
        ++launched;
    }
    if (launched == 0) {
        ObjectPool::SpawnFromPool("Dagger", GetTransform().Position());
    }
}

void Player::PositionTeleport(engine::Vector3 startPos, engine::Vector3 endPos) {
    // Two dashes running together would both write the position each frame.
    StopRoutine(moveCo);
    const engine::Vector3 d = (endPos - startPos).Normalized();
    const float width = std::abs(baseScale.x);
    // A rightward dash takes the negative x scale. A purely vertical one has `d.x` of 0 and keeps
    // the previous facing.
    if (d.x > 0.0f) {
        GetTransform().SetLocalScale({-width, baseScale.y, baseScale.z});
    } else if (d.x < 0.0f) {
        GetTransform().SetLocalScale({width, baseScale.y, baseScale.z});
    }
    moveCo = StartRoutine(Cor_MoveUntilWall(startPos, d));
}

engine::Routine Player::Cor_MoveUntilWall(engine::Vector3 startPos, engine::Vector3 dir) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(startPos);
    if (ghost) {
        ghost->makeGhost = true;
    }
    anim->SetTrigger(HashAttack);

    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(GetWorld());
    engine::Vector3 target = startPos + dir * kDashRange;
    Stop stop = Stop::None;
    // A dash without a direction goes nowhere; the ray needs one.
    std::optional<engine::RaycastHit> hit;
    if (dir.XY().SqrMagnitude() > 0.0f) {
        hit = physics.RayCast(startPos.XY(), dir.XY(), kDashRay, wallLayer | groundLayer | topLayer);
    }
    if (hit) {
        // A hit at distance 8 gives a glide of 7.5; one at 0.3 would give -0.2, so the clamp keeps
        // the avatar from moving backwards.
        target = startPos + dir * std::max(hit->distance - kStopShort, 0.0f);
        const int layer = hit->collider->GetObject().Layer();
        if (InMask(wallLayer, layer)) {
            stop = Stop::Wall;
            engine::Log::Info("벽 충돌");
        } else if (InMask(groundLayer, layer)) {
            stop = Stop::Ground;
            engine::Log::Info("땅 충돌");
        } else if (InMask(topLayer, layer)) {
            stop = Stop::Top;
            engine::Log::Info("천장 충돌");
        }
    }

    // The same straight glide as the slide, only run as part of the dash (stopped with it).
    co_await MoveSmoothToWall(startPos, target, moveSpeed);
    if (stop == Stop::Wall) {
        anim->SetTrigger(HashWall);
    }

    bool sliding = false;
    if (stop == Stop::Top) {
        // A dash straight up has `dir.x` of 0 and slides to the right.
        const float s = dir.x < 0.0f ? -1.0f : 1.0f;
        const auto side = physics.RayCast(target.XY(), {s, 0.0f}, kSlideRay, wallLayer);
        if (side) {
            // A wall at x = 8 on the right ends the slide at 7.5, one at x = -8 on the left at
            // -7.5.
            StartRoutine(MoveSmoothToWall(transform.Position(), {side->point.x - s * kStopShort, side->point.y, 0.0f},
                                          kSlideSpeed));
            anim->SetTrigger(HashWall);
            sliding = true;
        }
    }
    if (!sliding && ghost) {
        ghost->makeGhost = false;
    }
    moveCo = {};
}

engine::Routine Player::MoveSmoothToWall(engine::Vector3 start, engine::Vector3 end, float speed) {
    engine::Transform& transform = GetTransform();
    // 6 units at speed 30 take 0.2 s. With equal ends the duration is 0, so the loop and its
    // division by it are skipped.
    const float duration = (start - end).Magnitude() / speed;
    for (float t = 0.0f; duration > t;) {
        transform.SetPosition(engine::Vector3::Lerp(start, end, t / duration));
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    // The loop's last step falls short of the end, so the exact position is set here.
    transform.SetPosition(end);
}

}  // namespace game
