#pragma once

#include <deque>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace game {

/// One tag's pool: the designer's record (count, tag, template) and the queue of idle copies.
class Pool {
public:
    /// Copies made at set-up.
    int poolCount = 0;
    /// The tag; by convention the template's name.
    std::string poolName;
    /// Name of the registered template that is copied.
    std::string poolObject;
    /// The holder of the idle copies; set at set-up (a designer value is overwritten).
    engine::Handle<engine::SceneObject> parentObject;

    /// Number of idle objects in the queue.
    int poolLength() const;
    /// Appends an idle object at the back.
    void Enqueue(engine::SceneObject& _object);
    /// Takes the object at the front; null when the queue is empty.
    engine::SceneObject* Dequeue();
    /// Whether the object waits in this queue.
    bool Contains(const engine::SceneObject& object) const;

private:
    std::deque<engine::Handle<engine::SceneObject>> pool;
};

}  // namespace game
