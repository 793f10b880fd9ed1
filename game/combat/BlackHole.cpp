/*
 * Moves enemies by summing a constant-speed pull and a push from each close neighbour, then
 * scaling by the frame time. Positions are read live, so an enemy later in the list reacts to
 * moves already made this frame.
 */
#include "game/combat/BlackHole.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/combat/Enemy.h"
#include "game/flow/StageManager.h"

namespace game {

void BlackHole::OnFrame() {
    if (!StageManager::instance.IsAlive()) {
        return;
    }
    const std::vector<engine::Handle<Enemy>>& alive = StageManager::instance->aliveEnemies;
    const engine::Vector3 centre = GetTransform().Position();
    const float dt = engine::Time::DeltaTime();
    for (std::size_t i = 0; i < alive.size(); ++i) {
        const engine::Handle<Enemy>& enemy = alive[i];
        if (!Enemy::IsInPlay(enemy) || !enemy->isAttackable) {
            continue;
        }
        const engine::Vector3 at = enemy->GetTransform().Position();
        const engine::Vector3 toCentre = centre - at;
        const float distance = toCentre.Magnitude();
        if (distance > pullRadius) {
            continue;
        }
        // At the centre itself there is no direction to pull in, and dividing by the distance
        // would fail.
        const engine::Vector3 pull = distance > 0.00001f ? toCentre / distance * pullSpeed : engine::Vector3{};
        engine::Vector3 push;
        for (std::size_t j = 0; j < alive.size(); ++j) {
            if (j == i || !Enemy::IsInPlay(alive[j])) {
                continue;
            }
            const engine::Vector3 away = at - alive[j]->GetTransform().Position();
            const float r = away.Magnitude();
            if (r > 0.0f && r < separationRadius) {
                // The push grows linearly as the gap closes: with radius 1 and force 3, a
                // neighbour 0.25 away adds 0.75 * 3 = 2.25 units per second.
                push += away / r * (separationRadius - r);
            }
        }
        enemy->GetTransform().Translate((pull + push * separationForce) * dt);
    }
}

}  // namespace game
