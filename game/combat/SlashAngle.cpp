/*
 * Compares a hit's slash angle with target angles, round the circle.
 */
#include "game/combat/SlashAngle.h"

#include <cmath>

#include "engine/core/MathUtil.h"

namespace game {

bool SlashAngle::IsNear(float angle, std::initializer_list<float> targets) {
    for (const float target : targets) {
        float d = target - angle;
        // Wraps the difference into one turn: 350 against target 10 gives -340, then 20, so it is
        // near.
        d = engine::MathUtil::Clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
        if (d > 180.0f) {
            d -= 360.0f;
        }
        if (std::abs(d) <= 25.0f) {
            return true;
        }
    }
    return false;
}

}  // namespace game
