#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/combat/Enemy.h"
#include "game/combat/WallBounce.h"

namespace game {

/// A watermelon piece, pool "WaterMelonPiece": ignores hits for its first 0.5 s, jumps on an arc
/// to a random point near where it appeared (stopping 0.1 short of a wall in the way), then
/// wanders downwards, bouncing off the walls.
class WaterMelonPiece : public Enemy {
public:
    /// Shapes the second half of the jump arc; designer-set.
    float fallSpeedMultiplier = 0.4f;
    /// Height of the jump arc; designer-set.
    float jumpHeight = 0.5f;
    /// Jump time in seconds of scaled time; designer-set.
    float jumpDuration = 1.0f;

    /// Designer wiring of the layers that count as walls.
    void SetWallMask(engine::LayerMask mask) { bounce.wallMask = mask; }
    engine::Vector2 MoveDir() const { return bounce.moveDir; }
    bool CanMove() const { return canMove; }
    engine::Vector3 JumpTarget() const { return jumpTarget; }

    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;

private:
    engine::Routine JumpThenMove();

    WallBounce bounce;
    bool canMove = false;
    engine::Vector3 jumpTarget;
    bool isJumping = true;
};

}  // namespace game
