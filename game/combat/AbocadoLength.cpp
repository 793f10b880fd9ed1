/*
 * Passes one pool name to the inherited handling of ground contact and death.
 */
#include "game/combat/AbocadoLength.h"

namespace game {

void AbocadoLength::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "AbocadoLength"); }

engine::Routine AbocadoLength::Cor_Die() { return Cor_DieAndReturn("AbocadoLength"); }

}  // namespace game
