#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

/// Where input comes from (the window's events, a script). Sampled once per frame.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    /// Appends, in order, every event that has happened by `realTime` (real seconds since start)
    /// and not been handed out before.
    virtual void Poll(double realTime, std::vector<InputEvent>& events) = 0;
};

}  // namespace engine
