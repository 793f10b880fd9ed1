#pragma once

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

/// Runs one callback; an exception it throws is logged at error level with its message and ends
/// only that callback. Every engine call into game code goes through here.
template <class F>
void SafeInvoke(F&& callback) {
    try {
        std::forward<F>(callback)();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("unknown exception");
    }
}

}  // namespace engine
