#pragma once

#include "engine/core/Component.h"

namespace game {

/// A damage number ("DamageText" and "CriticalDamageText"): thrown upward with a random sideways
/// push each time it is spawned, then falls under gravity. The spawner writes its label (a
/// `WorldText`); its template sends it back to the pool.
class DamageText : public engine::Component {
public:
    /// Upward impulse.
    float jumpForce = 3.0f;
    /// Bound of the sideways impulse.
    float horizontalForce = 2.0f;

    /// Starts a fresh throw: the body (added when missing) loses the motion of its last life first.
    void OnEnable() override;
};

}  // namespace game
