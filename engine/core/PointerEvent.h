#pragma once

#include "engine/core/Vector2.h"

namespace engine {

/// What a pointer callback is told: where the pointer is and how it moved.
struct PointerEvent {
    /// Position in screen pixels (origin bottom-left, y up).
    Vector2 position;
    /// Movement since the previous pointer event of this press, in screen pixels.
    Vector2 delta;
    /// Position where the press began.
    Vector2 pressPosition;
    /// Set by a drag handler that does not take the drag, so it passes to the parent.
    mutable bool passToParent = false;
};

}  // namespace engine
