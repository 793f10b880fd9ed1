#pragma once

#include "game/combat/Enemy.h"

namespace game {

/// The watermelon, pool "WaterMelon": when its death routine has reported it dead it bursts
/// into five watermelon pieces, which join the alive list in that same frame, before the stage
/// controller's end-of-frame clear check, so its death never clears the stage.
class WaterMelon : public Enemy {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
