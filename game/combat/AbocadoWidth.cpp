/*
 * Gives the inherited ground contact and death handling this fruit's pool name.
 */
#include "game/combat/AbocadoWidth.h"

namespace game {

void AbocadoWidth::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "AbocadoWidth"); }

engine::Routine AbocadoWidth::Cor_Die() { return Cor_DieAndReturn("AbocadoWidth"); }

}  // namespace game
