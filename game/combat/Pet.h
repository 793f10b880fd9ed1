#pragma once

#include "engine/core/Component.h"

namespace game {

/// A pet ally, enabled by its perk. Holds its shooting interval, which the pet-frenzy perk halves
/// whether or not the pet is enabled yet.
class Pet : public engine::Component {
public:
    /// Seconds of game time between two shots.
    float fireRate = 1.0f;
};

}  // namespace game
