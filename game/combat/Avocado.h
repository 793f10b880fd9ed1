#pragma once

#include <array>

#include "game/combat/Enemy.h"

namespace game {

/// An avocado takes only hits of slashes within 25 degrees of its grain, given as two opposite
/// slash angles; every other hit, one without a direction included, only shows "BlockText" at
/// the avocado.
class Avocado : public Enemy {
public:
    void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) override;

protected:
    explicit Avocado(std::array<float, 2> grain) : grain(grain) {}

private:
    bool IsAlongGrain(float angle) const;

    std::array<float, 2> grain;
};

}  // namespace game
