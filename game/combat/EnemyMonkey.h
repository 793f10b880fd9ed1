#pragma once

#include "game/combat/Enemy.h"
#include "game/combat/MonkeyBodyType.h"

namespace game {

/// One body part of the monkey boss (an arm or the head). Every hit lowers the part's own hit
/// points and passes the full damage to the boss's shared pool; the part ignores coconut
/// shields, shows no trailing bar and dies at 0.1 hit points. A dying part reports a broken arm to
/// the boss and hides 0.1 s of scaled time later; it gives no EXP, reports no death to the stage
/// controller and stays in the alive list, so no stage clear fires during the fight. Each enable
/// restores its designer hit points (no stage multiplier) and appends it to the alive list again.
/// Once the boss's pool is empty a part takes no more damage.
class EnemyMonkey : public Enemy {
public:
    /// Which part this is; designer-set.
    MonkeyBodyType monkeyBodyType = MonkeyBodyType::Head;

    void OnEnable() override;
    /// A part never reacts to the ground.
    void OnTriggerEnter(engine::Collider& other) override;
    void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) override;

protected:
    void Init() override;
    engine::Routine Cor_Die() override;
};

}  // namespace game
