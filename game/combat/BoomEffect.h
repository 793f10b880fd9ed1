#pragma once

#include "game/combat/SingleHitTrigger.h"
#include "game/combat/SlashAngle.h"

namespace game {

/// The explosion of the Boom perk, spawned by a dying enemy: hits the first enemy it touches,
/// without a slash direction.
class BoomEffect : public SingleHitTrigger {
public:
    BoomEffect() : SingleHitTrigger(SlashAngle::NoDirection) {}
};

}  // namespace game
