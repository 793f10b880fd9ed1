#pragma once

#include "engine/core/Vector2.h"
#include "engine/physics/Layers.h"

namespace game {

class Enemy;

/// The wandering move of an orange below its line and of a watermelon piece after its jump: one
/// physics step along `moveDir` at the enemy's fall speed, stopping `skin` short of a wall and
/// turning smoothly towards the reflection of the direction it hit the wall with.
class WallBounce {
public:
    /// Layers that count as walls; designer-set.
    engine::LayerMask wallMask = 0;
    /// Distance kept from a wall; designer-set.
    float skin = 0.05f;
    /// Rate at which `moveDir` turns towards `desiredDir`; 0 or less turns at once. Designer-set.
    float turnSharpness = 20.0f;
    engine::Vector2 moveDir;
    /// The direction wanted after the last bounce.
    engine::Vector2 desiredDir;

    /// Starts moving along `direction`, with nothing to turn towards.
    void Head(engine::Vector2 direction);
    /// One physics step of `dt` seconds for `enemy`: the move uses the direction from before the
    /// step's turn, so a turn shows from the next step. A wall met fires the enemy's "Wall" pose
    /// and sets the wanted direction; the enemy ends the step at z 0.
    void Step(Enemy& enemy, float dt);
};

}  // namespace game
