#pragma once

#include "game/combat/Enemy.h"

namespace game {

/// The long avocado, pool "AbocadoLength". It takes only hits of slashes within 25 degrees of
/// vertical (angles near 0 or 180); every other hit, one without a direction included, only shows
/// "BlockText" at the avocado.
class AbocadoLength : public Enemy {
public:
    void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;

private:
    static bool IsVerticalSlash(float angle);
};

}  // namespace game
