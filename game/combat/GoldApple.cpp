/*
 * Hands its pool name to the landing and death handling of Enemy.
 */
#include "game/combat/GoldApple.h"

namespace game {

void GoldApple::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "GoldApple"); }

engine::Routine GoldApple::Cor_Die() { return Cor_DieAndReturn("GoldApple"); }

}  // namespace game
