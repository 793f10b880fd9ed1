#pragma once

#include "game/combat/PetBullet.h"

namespace game {

/// The ice pet's bullet, pool "IcePetBullet": a pet bullet whose hit also slows the enemy for a
/// second, whether or not the ice-sword perk is held.
class IcePetBullet : public PetBullet {
public:
    IcePetBullet() : PetBullet("IcePetBullet") {}

protected:
    void AfterHit(Enemy& enemy) override;
};

}  // namespace game
