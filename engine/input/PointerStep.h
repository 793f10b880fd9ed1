#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// One change of the pointer within a frame, as its source reported it: the press button going
/// down or up, or the pointer moving. A quick stroke on a slow frame is several of them.
struct PointerStep {
    enum class Kind { Press, Move, Release };

    Kind kind = Kind::Move;
    /// Screen pixels, origin at the bottom left, y up.
    Vector2 position;
    /// Whether the press button is down after this step.
    bool held = false;
};

}  // namespace engine
