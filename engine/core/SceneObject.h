#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/ObjectWatcher.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;

/// A node of the scene: name, tag, layer, its own active flag, a transform and components.
/// It is active in the scene when it and all its ancestors are active. Created and destroyed
/// through the `World`; children are owned by their parent.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    bool CompareTag(std::string_view value) const { return tag == value; }
    /// Physics layer index (0..31); see `Layers`.
    int Layer() const { return layer; }
    /// Tells the watchers when the layer changes.
    void SetLayer(int value);

    /// Sets the own active flag; objects whose active-in-scene state changes get enable or
    /// disable calls (and, the first time, creation calls), and lose their routines when disabled.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInScene() const { return activeInScene; }
    bool IsDestroyed() const { return destroyed; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    World& GetWorld() const { return *world; }

    /// The world's `StructureChanges` count at the last change of what is active on this object or
    /// below it, or of their order; a walk that kept what it found below the object need not go
    /// there again while this stays at most the count it walked at.
    std::uint64_t StructureChangedAt() const { return structureChangedAt; }
    /// Likewise the `HierarchyChanges` count at the last change of the tree below this object.
    std::uint64_t HierarchyChangedAt() const { return hierarchyChangedAt; }

    SceneObject* Parent() const { return parent; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children; }
    /// A new empty active child at the parent's origin.
    SceneObject& CreateChild(std::string childName);
    /// The first object with this exact name in a depth-first, pre-order walk that includes this
    /// object and inactive descendants; null when there is none.
    SceneObject* FindDescendant(std::string_view objectName);

    /// Adds a component; on an object active in the scene it is created and enabled at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    /// The first component of type T on this object, or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Adds this object's components of type T to `found`, in order.
    template <class T>
    void AppendComponents(std::vector<T*>& found) const;
    /// The first T on this object or a descendant (depth-first, pre-order), skipping objects that
    /// are not active in the scene unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    /// Adds a watcher (not one watching already): it hears every change of the world placement
    /// and of the layer until it is removed.
    void AddWatcher(ObjectWatcher& watcher);
    void RemoveWatcher(ObjectWatcher& watcher);

    /// Visits this object and every descendant, pre-order.
    template <class F>
    void ForEachInTree(F&& visit);

private:
    friend class Transform;
    friend class World;

    Component& Attach(std::shared_ptr<Component> component, unsigned callbackMask);
    /// The component as a T, or null. Whether a class is a T is remembered per class: a
    /// dynamic_cast that fails compares the type names of every base, and the scene searches
    /// make thousands of them a frame.
    template <class T>
    static T* As(Component& component);
    // Most objects have no watchers, so their transform changes only test for them.
    void NotifyWatchers() const {
        if (watchers != nullptr) {
            NotifyEachWatcher();
        }
    }
    void NotifyEachWatcher() const;

    World* world;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInScene = false;
    bool destroyed = false;
    bool pendingDestroy = false;
    bool keptAcrossLoads = false;
    std::uint64_t structureChangedAt = 0;
    std::uint64_t hierarchyChangedAt = 0;
    // Beside the transform, whose every change reads it.
    ObjectWatcher* watchers = nullptr;
    Transform transform;
    SceneObject* parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Component>> components;
};


}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), CallbackMask::Of<T>());
    return raw;
}

template <class T>
T* SceneObject::As(Component& component) {
    // Indexed by the address of the class's type_info; a class meeting another in its slot takes
    // the slot over after one dynamic_cast.
    struct Known {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    static std::array<Known, 128> known;
    const std::type_info* type = &typeid(component);
    Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info)) % known.size()];
    if (slot.type != type) {
        slot = {type, dynamic_cast<T*>(&component) != nullptr};
    }
    // Known to be a T: the cast needs no second look at the class.
    return slot.isT ? static_cast<T*>(&component) : nullptr;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (auto* typed = As<T>(*component)) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
}

template <class T>
void SceneObject::AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : components) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (auto* typed = As<T>(*component)) {
            found.push_back(typed);
        }
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInScene) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInScene) {
        return found;
    }
    AppendComponents(found);
    for (const auto& child : children) {
        for (T* below : child->GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(below);
        }
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* current = this; current != nullptr; current = current->parent) {
        if (T* found = current->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class F>
void SceneObject::ForEachInTree(F&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->ForEachInTree(visit);
    }
}

}  // namespace engine
