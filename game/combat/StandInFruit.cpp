/*
 * Passes ground contact and death on, with `poolTag` as the pool.
 */
#include "game/combat/StandInFruit.h"

namespace game {

void StandInFruit::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, poolTag); }

engine::Routine StandInFruit::Cor_Die() { return Cor_DieAndReturn(poolTag); }

}  // namespace game
