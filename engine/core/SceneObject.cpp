/*
 * Holds one object's own data and passes changes on to whatever depends on them. Tag, activity and
 * component changes are reported to the owning world, layer changes to the watchers. The watchers
 * are linked through their own pointers and are not owned, so each must be removed before it goes
 * away.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& owner, std::string objectName) : world(&owner), name(std::move(objectName)), transform(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetTag(std::string value) {
    tag = std::move(value);
    world->MarkStructureChanged(*this);
}

void SceneObject::SetLayer(int value) {
    if (layer == value) {
        return;
    }
    layer = value;
    NotifyWatchers();
}

void SceneObject::AddWatcher(ObjectWatcher& watcher) {
    // The watcher must not be in a list already, as its single link is overwritten here.
    watcher.nextWatcher = watchers;
    watchers = &watcher;
}

void SceneObject::RemoveWatcher(ObjectWatcher& watcher) {
    // Walking the links rather than the watchers lets the first entry be removed like the others;
    // a watcher that isn't listed changes nothing.
    for (ObjectWatcher** link = &watchers; *link != nullptr; link = &(*link)->nextWatcher) {
        if (*link == &watcher) {
            *link = watcher.nextWatcher;
            watcher.nextWatcher = nullptr;
            return;
        }
    }
}

void SceneObject::NotifyEachWatcher() const {
    // The next link is read after the callback, so a watcher must stay listed while it is being
    // told.
    for (ObjectWatcher* watcher = watchers; watcher != nullptr; watcher = watcher->nextWatcher) {
        watcher->ObjectChanged();
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    world->OnActiveChanged(*this);
}

SceneObject& SceneObject::CreateChild(std::string childName) { return world->CreateObject(std::move(childName), this); }

// Searches depth first, starting with this object itself, so the first match in child order wins.
SceneObject* SceneObject::FindDescendant(std::string_view objectName) {
    if (name == objectName) {
        return this;
    }
    for (const auto& child : children) {
        if (SceneObject* found = child->FindDescendant(objectName)) {
            return found;
        }
    }
    return nullptr;
}

Component& SceneObject::Attach(std::shared_ptr<Component> component, unsigned callbackMask) {
    // The component is fully linked and listed before the world hears of it, so the world's calls
    // find it in place.
    component->object = this;
    component->callbackMask = callbackMask;
    components.push_back(component);
    world->MarkHierarchyChanged(*this);
    world->OnAttached(*this, *component);
    return *component;
}

}  // namespace engine
