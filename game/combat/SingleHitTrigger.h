#pragma once

#include "engine/core/Component.h"

namespace game {

/// A pooled trigger that damages the first "Enemy" it touches after each enable, for `damage`
/// plus a tenth of the swipe's attack power, then switches its own collider off, so one spawn
/// hits at most one enemy. Needs a 2D collider on its object; other tags are ignored. Its return
/// to the pool is the template's business.
class SingleHitTrigger : public engine::Component {
public:
    /// Base damage of the hit; designer-set.
    float damage = 0.0f;

    /// Re-arms the collider.
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    /// `angle` is the slash angle the hit is dealt with.
    explicit SingleHitTrigger(float angle) : hitAngle(angle) {}

private:
    float hitAngle;
};

}  // namespace game
