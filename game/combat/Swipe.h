#pragma once

#include "engine/core/Component.h"

namespace game {

/// The player's blade. Only the numbers that enemies read are here; the swipe itself, its cuts
/// and the damage after release come with the swipe's own work.
class Swipe : public engine::Component {
public:
    /// Base damage of a cut, the base of every other damage.
    float attackPower = 10.0f;
    /// World distance from an enemy's midpoint within which a segment is critical.
    float criticalRadius = 0.35f;
};

}  // namespace game
