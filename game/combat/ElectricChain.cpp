#include "game/combat/ElectricChain.h"

namespace game {

void ElectricChain::ActivateElectricChain(engine::Transform& /*hitEnemy*/) {}

}  // namespace game
