#pragma once

#include <initializer_list>

namespace game {

/// Tests of a hit's slash angle (the slash direction + 90 degrees, 3000 without a direction).
class SlashAngle {
public:
    /// The angle of damage that does not come from a blade (daggers, waves, explosions, scalds).
    static constexpr float NoDirection = 3000.0f;

    /// True when `angle` lies within 25 degrees (included) of one of `targets`, all angles taken
    /// round the circle.
    static bool IsNear(float angle, std::initializer_list<float> targets);
};

}  // namespace game
