#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace game {

class Enemy;

/// A pet's bullet, pool "PetBullet": it flies straight on in the direction it was shot, and the
/// first enemy it touches takes `attackPower` (a hit without a slash direction) and sends the
/// bullet back to its pool. A bullet that meets nothing is returned by its template's timer.
class PetBullet : public engine::Component {
public:
    PetBullet() : PetBullet("PetBullet") {}

    /// World units per second of scaled time.
    float speed = 10.0f;
    /// Set by the pet on every shot.
    float attackPower = 0.0f;

    /// Sets the flight direction (normalised; zero for a tiny one).
    void Init(engine::Vector3 direction);

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    explicit PetBullet(std::string poolTag) : poolTag(std::move(poolTag)) {}

    /// What the hit does to the enemy after its damage; nothing for a plain bullet.
    virtual void AfterHit(Enemy& enemy);

private:
    engine::Vector3 dir;
    std::string poolTag;
};

}  // namespace game
