#pragma once

#include "engine/core/Component.h"

namespace game {

/// The monkey between stages, which the stage controller switches off and on after each clear so
/// that its animation plays again; that animation calls `CameraShakes` at its impact.
class Monkey : public engine::Component {
public:
    /// The impact: the "나무" sound and a shake of 0.2 for 0.5 s.
    void CameraShakes();
};

}  // namespace game
