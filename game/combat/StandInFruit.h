#pragma once

#include <string>

#include "game/combat/Enemy.h"

namespace game {

/// A fruit kind whose own behaviour is not written yet: it falls, takes hits and dies like any
/// enemy, and leaves like the plain kinds, back to the pool `poolTag` when its death routine has
/// ended or when it reaches the ground.
class StandInFruit : public Enemy {
public:
    /// The pool named after the kind; set with the template.
    std::string poolTag;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
