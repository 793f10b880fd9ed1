#pragma once

#include "engine/core/Component.h"

namespace game {

/// The ground target on layer "Ground": one enemy reaching it ends the run, whatever its
/// attack power.
class Tower : public engine::Component {
public:
    float currentHP = 0.0f;
    float maxHP = 0.0f;

    /// Starts the stage controller's game-over routine; `damage` is not used.
    void TakeDamage(float damage);
};

}  // namespace game
