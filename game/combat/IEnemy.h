#pragma once

#include "engine/core/Vector3.h"

namespace game {

/// Marker that every enemy carries. Its one operation does nothing by default and no enemy
/// overrides it: damage always goes through `Enemy::TakeDamage` with its shake power.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual void TakeDamage(float /*damage*/, engine::Vector3 /*hitPos*/, float /*angle*/, bool /*isCritical*/) {}
};

}  // namespace game
