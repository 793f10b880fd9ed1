#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>

namespace engine {

/// What a touch did in the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen: its id (stable while it touches), position in screen pixels with
/// the origin at the bottom left and y up, and this frame's phase.
struct Touch {
    std::int64_t id = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
