/*
 * Hands out and takes back pooled objects by tag. The static calls go through Live to the scene's
 * instance, whose Find turns the tag into a record; Take then dequeues an idle object or has
 * AddCopy make one. OnCreate must have run first, since it fills the tag index and creates the
 * nursery and the holders that the other methods use. An object is in a queue only while idle, and
 * _ReturnToPool keeps it from being queued twice.
 */
#include "game/services/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<ObjectPool> ObjectPool::instance;

void ObjectPool::OnCreate() {
    // A duplicate still builds its pools; they go away with its object.
    Singleton::Claim(instance, *this);
    for (std::size_t index = 0; index < poolList.size(); ++index) {
        const std::string& tag = poolList[index].poolName;
        // The index stands for the record's place in poolList, so reordering or erasing rows after
        // set-up would send tags to the wrong pool.
        if (!poolDictionary.emplace(tag, index).second) {
            throw std::invalid_argument("Duplicate pool tag '" + tag + "'");
        }
    }
    engine::SceneObject& staging = GetObject().CreateChild("PoolNursery");
    // Has to be inactive before the first AddCopy below, or the copies would wake up while being
    // built.
    staging.SetActive(false);
    nursery = &staging;
    for (Pool& record : poolList) {
        engine::SceneObject& holder = GetWorld().CreateObject(record.poolName);
        holder.GetTransform().SetParent(&GetTransform(), true);
        record.parentObject = &holder;
        for (int i = 0; i < record.poolCount; ++i) {
            AddCopy(record);
        }
    }
}

ObjectPool& ObjectPool::Live() {
    if (!instance.IsAlive()) {
        throw std::logic_error("There is no ObjectPool in the scene");
    }
    return *instance;
}

engine::SceneObject* ObjectPool::SpawnFromPool(const std::string& name, engine::Vector3 position) {
    return Live()._SpawnFromPool(name, position);
}

engine::SceneObject* ObjectPool::SpawnFromPool(const std::string& name, engine::Vector3 position, engine::Transform& parent) {
    return Live()._SpawnFromPool(name, position, parent);
}

engine::SceneObject* ObjectPool::SpawnFromPool(const std::string& name, engine::Vector3 position, float rotate) {
    return Live()._SpawnFromPool(name, position, rotate);
}

void ObjectPool::ReturnToPool(const std::string& name, engine::SceneObject& currentObejct) {
    Live()._ReturnToPool(name, currentObejct);
}

engine::SceneObject* ObjectPool::_SpawnFromPool(const std::string& name, engine::Vector3 position) {
    engine::SceneObject* spawned = Take(Find(name));
    if (spawned == nullptr) {
        return nullptr;
    }
    spawned->GetTransform().SetPosition(position);
    spawned->SetActive(true);
    return spawned;
}

engine::SceneObject* ObjectPool::_SpawnFromPool(const std::string& name, engine::Vector3 position, engine::Transform& parent) {
    engine::SceneObject* spawned = Take(Find(name));
    if (spawned == nullptr) {
        return nullptr;
    }
    engine::Transform& placement = spawned->GetTransform();
    // The parent is set before the position and rotation, so that the rotation reset counts
    // relative to the new parent.
    placement.SetParent(&parent, true);
    placement.SetPosition(position);
    placement.SetLocalRotation(0.0f);
    spawned->SetActive(true);
    return spawned;
}

engine::SceneObject* ObjectPool::_SpawnFromPool(const std::string& name, engine::Vector3 position, float rotate) {
    engine::SceneObject* spawned = Take(Find(name));
    if (spawned == nullptr) {
        return nullptr;
    }
    spawned->GetTransform().SetPositionAndRotation(position, rotate);
    spawned->SetActive(true);
    return spawned;
}

void ObjectPool::_ReturnToPool(const std::string& name, engine::SceneObject& currentObejct) {
    // Looked up before the object is touched, so an unknown tag throws and leaves the object as it
    // was, still enabled.
    Pool& record = Find(name);
    if (IsIdle(currentObejct)) {
        return;
    }
    // Disabled before it is queued, because IsIdle takes an active object as not idle without
    // searching the queues.
    currentObejct.SetActive(false);
    currentObejct.GetTransform().SetParent(&record.parentObject->GetTransform(), true);
    record.Enqueue(currentObejct);
}

bool ObjectPool::IsIdle(const engine::SceneObject& object) const {
    // Idle objects are always disabled, so the common return of a live object skips the search.
    if (object.IsActiveSelf()) {
        return false;
    }
    // All queues are searched, since an object may have been returned under another tag than its
    // own. One that was merely disabled by other code is in none of them and can still be
    // returned.
    return std::any_of(poolList.begin(), poolList.end(), [&](const Pool& record) { return record.Contains(object); });
}

Pool& ObjectPool::Find(const std::string& name) {
    const auto found = poolDictionary.find(name);
    if (found == poolDictionary.end()) {
        throw std::out_of_range("No pool with the tag '" + name + "'");
    }
    return poolList[found->second];
}

// With a poolCount of 2 and nothing returned, the third take finds the queue empty and makes one
// copy. That copy joins the queue when it is returned, so the pool grows with peak demand.
engine::SceneObject* ObjectPool::Take(Pool& record) {
    engine::SceneObject* taken = record.Dequeue();
    if (taken == nullptr) {
        if (!AddCopy(record)) {
            return nullptr;
        }
        taken = record.Dequeue();
    }
    return taken;
}

bool ObjectPool::AddCopy(Pool& record) {
    engine::SceneObject* copy = GetWorld().Instantiate(record.poolObject, nursery.Get());
    if (copy == nullptr) {
        return false;
    }
    // The holder may be active, so the copy itself is switched off before it leaves the inactive
    // nursery; otherwise the move could enable it.
    copy->SetActive(false);
    copy->GetTransform().SetParent(&record.parentObject->GetTransform(), false);
    record.Enqueue(*copy);
    return true;
}

}  // namespace game
