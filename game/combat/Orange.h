#pragma once

#include "game/combat/Enemy.h"
#include "game/combat/WallBounce.h"

namespace game {

/// The orange, pool "Orange": above `diagonalStartBelowY` it falls straight (at twice its fall
/// speed, its own step added to the base fall); below it, it moves diagonally, left or right at
/// random, and bounces off the walls.
class Orange : public Enemy {
public:
    /// Designer wiring of the wall mask (the diagonal start keeps its designer value).
    void SetWallMask(engine::LayerMask mask) { bounce.wallMask = mask; }
    engine::Vector2 MoveDir() const { return bounce.moveDir; }
    engine::Vector2 DesiredDir() const { return bounce.desiredDir; }

    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;

private:
    WallBounce bounce;
    float diagonalStartBelowY = 2.0f;
    bool fallStraightAbove = true;
};

}  // namespace game
