#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// The lightning chain of the Electric perk. Every landed swipe hit activates it from the
/// swipe's own transform; until the chain is built an activation does nothing.
class ElectricChain : public engine::Component {
public:
    /// Starts a chain from `hitEnemy` while the Electric perk is owned and no chain runs.
    void ActivateElectricChain(engine::Transform& hitEnemy);
};

}  // namespace game
