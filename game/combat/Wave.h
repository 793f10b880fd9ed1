#pragma once

#include "game/combat/SingleHitTrigger.h"

namespace game {

/// The shock wave of the Waving perk, spawned at the enemy of every landed swipe hit: hits the
/// first enemy it touches as a vertical slash (angle 90).
class Wave : public SingleHitTrigger {
public:
    Wave() : SingleHitTrigger(90.0f) {}
};

}  // namespace game
