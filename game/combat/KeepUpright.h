#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps its object's world rotation at zero whatever its parents do, set after every frame's
/// updates.
class KeepUpright : public engine::Component {
public:
    /// The world rotation kept, in degrees; the identity.
    float startRot = 0.0f;

    void OnFirstFrame() override;
    void OnLateFrame() override;
};

}  // namespace game
