#pragma once

#include "game/combat/Enemy.h"

namespace game {

/// The banana, pool "Banana": an enemy with nothing of its own but its pool.
class Banana : public Enemy {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
