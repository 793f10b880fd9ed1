#include "game/services/Pool.h"

#include <algorithm>

namespace game {

int Pool::poolLength() const { return static_cast<int>(pool.size()); }

void Pool::Enqueue(engine::SceneObject& _object) { pool.emplace_back(&_object); }

engine::SceneObject* Pool::Dequeue() {
    while (!pool.empty()) {
        engine::SceneObject* front = pool.front().Get();
        pool.pop_front();
        // A copy destroyed while idle (by its holder going away) is simply gone.
        if (front != nullptr) {
            return front;
        }
    }
    return nullptr;
}

bool Pool::Contains(const engine::SceneObject& object) const {
    return std::any_of(pool.begin(), pool.end(), [&](const auto& idle) { return idle.Get() == &object; });
}

}  // namespace game
