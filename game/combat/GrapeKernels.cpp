/*
 * Hands the kernel's pool name to the landing and death handling of Enemy.
 */
#include "game/combat/GrapeKernels.h"

namespace game {

void GrapeKernels::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "GrapeKernel"); }

engine::Routine GrapeKernels::Cor_Die() { return Cor_DieAndReturn("GrapeKernel"); }

}  // namespace game
