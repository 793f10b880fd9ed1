#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/SafeInvoke.h"

namespace engine {

/// A list of listeners a control calls when something happens (a click, a new value). Listeners
/// run in the order they were added; each runs inside the engine's catch, so one that throws is
/// logged and the rest still run. Listeners added or removed while it is invoked take effect at
/// the next invocation.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener; returns an id for `RemoveListener`.
    int AddListener(Listener listener) {
        listeners.push_back({nextId, std::move(listener)});
        return nextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& entry : snapshot) {
            SafeInvoke([&] { entry.listener(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };

    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
