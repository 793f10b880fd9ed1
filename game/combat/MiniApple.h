#pragma once

#include "game/combat/Enemy.h"

namespace game {

/// The small apple, pool "MiniApple". One that dies during the tutorial's step 1 or 2 completes
/// the step once it is back in its pool.
class MiniApple : public Enemy {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
