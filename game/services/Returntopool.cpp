/*
 * Starts a countdown on each enable that ends by handing the object to ObjectPool under the
 * component's tag.
 */
#include "game/services/Returntopool.h"

#include "engine/core/Routine.h"
#include "game/services/ObjectPool.h"

namespace game {

void Returntopool::OnEnable() { StartRoutine(Cor_ReturnToPool(name)); }

engine::Routine Returntopool::Cor_ReturnToPool(const std::string& /*nm*/) {
    co_await engine::WaitSeconds(time);
    ObjectPool::ReturnToPool(name, GetObject());
}

}  // namespace game
