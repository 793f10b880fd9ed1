#pragma once

#include "engine/core/Handle.h"
#include "game/combat/Enemy.h"

namespace game {

/// The plain apple, pool "Apple". During the tutorial's step 3 it shows its tutorial marker and a
/// hit on it completes the step.
class Apple : public Enemy {
public:
    /// The marker shown during the tutorial's step 3; designer-set, every apple carries one.
    engine::Handle<engine::SceneObject> tutorialMidPoint;

    void OnFrame() override;
    void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
