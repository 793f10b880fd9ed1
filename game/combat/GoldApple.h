#pragma once

#include "game/combat/Enemy.h"

namespace game {

/// The golden apple, pool "GoldApple": an enemy with nothing of its own but its pool.
class GoldApple : public Enemy {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
