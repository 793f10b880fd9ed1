/*
 * Measures frame time on a monotonic clock; one reading both ends this interval and starts the
 * next.
 */
#include "engine/core/Clock.h"

namespace engine {

SteadyClock::SteadyClock() : last(std::chrono::steady_clock::now()) {}

double SteadyClock::NextFrameDelta() {
    const auto now = std::chrono::steady_clock::now();
    const double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    return delta;
}

}  // namespace engine
