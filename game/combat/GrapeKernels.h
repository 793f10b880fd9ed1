#pragma once

#include "game/combat/Enemy.h"

namespace game {

/// A grape kernel, the small enemy a grape drops; pool "GrapeKernel". It falls, dies and lands
/// like the plain fruit.
class GrapeKernels : public Enemy {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
