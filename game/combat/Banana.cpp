/*
 * Supplies the pool name that the inherited contact and death handling need.
 */
#include "game/combat/Banana.h"

namespace game {

void Banana::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "Banana"); }

engine::Routine Banana::Cor_Die() { return Cor_DieAndReturn("Banana"); }

}  // namespace game
