#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "game/services/Pool.h"

namespace game {

/// The scene's tag-keyed object pool: short-lived objects are taken from it and given back
/// instead of being created and destroyed.
///
/// Every spawn places the object first and enables it last, so its enable step sees its final
/// place (and, for the parent form, its new parent). A queue that is empty grows by exactly one
/// copy. A tag without a pool throws std::out_of_range; with no living pool in the scene every
/// static operation throws std::logic_error. Returning an object that is already idle is
/// ignored, so two spawns never hand out the same object.
class ObjectPool : public engine::Component {
public:
    /// The scene's pool; the first living one wins, a later one destroys its own object.
    static engine::StrongHandle<ObjectPool> instance;

    /// Designer-set pools, registered and filled at creation in list order.
    std::vector<Pool> poolList;

    /// Takes an object of the tag's pool, sets its world position and enables it; its parent,
    /// rotation and scale stay as they were when it was returned. Null when the pool could not
    /// make a copy (its template is missing; the error is logged).
    static engine::SceneObject* SpawnFromPool(const std::string& name, engine::Vector3 position);
    /// As above, but first moves it under `parent` (world placement kept), then sets its world
    /// position and resets its local rotation.
    static engine::SceneObject* SpawnFromPool(const std::string& name, engine::Vector3 position, engine::Transform& parent);
    /// As above, setting the world position and then the world rotation (degrees).
    static engine::SceneObject* SpawnFromPool(const std::string& name, engine::Vector3 position, float rotate);
    /// Disables the object, moves it under the pool's holder (world placement kept) and queues
    /// it as the newest idle object of `name`'s pool, whichever pool it came from.
    static void ReturnToPool(const std::string& name, engine::SceneObject& currentObejct);

    /// Registration and filling; a duplicate tag ends the set-up with std::invalid_argument.
    void OnCreate() override;

private:
    static ObjectPool& Live();
    engine::SceneObject* _SpawnFromPool(const std::string& name, engine::Vector3 position);
    engine::SceneObject* _SpawnFromPool(const std::string& name, engine::Vector3 position, engine::Transform& parent);
    engine::SceneObject* _SpawnFromPool(const std::string& name, engine::Vector3 position, float rotate);
    void _ReturnToPool(const std::string& name, engine::SceneObject& currentObejct);

    Pool& Find(const std::string& name);
    /// The next idle object of the pool, made first when the queue is empty.
    engine::SceneObject* Take(Pool& record);
    /// Whether the object waits in any pool's queue.
    bool IsIdle(const engine::SceneObject& object) const;
    /// A new disabled copy under the pool's holder, queued; false when no copy could be made.
    bool AddCopy(Pool& record);

    // Tag to its record's index in poolList.
    std::unordered_map<std::string, std::size_t> poolDictionary;
    // Inactive parent under which copies are made, so building one runs none of its callbacks.
    engine::Handle<engine::SceneObject> nursery;
};

}  // namespace game
