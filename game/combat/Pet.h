#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A pet ally, enabled by its perk: every frame it drifts towards its place beside the player,
/// then, at most once every `fireRate` seconds of game time, shoots a bullet from its fire point
/// at the nearest attackable enemy closer than `attackRange`. With the time scale at 0 it
/// neither moves nor shoots.
class Pet : public engine::Component {
public:
    /// What the pet follows; designer-set.
    engine::Handle<engine::SceneObject> player;
    /// Share of the way to its place covered per second of scaled time.
    float followSpeed = 5.0f;
    /// Its place, relative to the player; designer-set.
    engine::Vector3 followOffset;
    /// Where bullets appear; designer-set.
    engine::Handle<engine::SceneObject> firePoint;
    /// Seconds of game time between two shots; the pet-frenzy perk halves it whether or not the
    /// pet is enabled yet.
    float fireRate = 1.0f;
    /// Largest target distance, itself excluded.
    float attackRange = 10.0f;
    /// Damage of each bullet; designer-set.
    float attackPower = 0.0f;
    /// Pool tag of the bullet; designer-set. A bullet without a `PetBullet` is spawned as it is.
    std::string bulletName;

    void OnFrame() override;

private:
    void FollowPlayer();
    void TryAttack();
    void Shoot(engine::Vector3 dir);

    float nextFireTime = 0.0f;
};

}  // namespace game
