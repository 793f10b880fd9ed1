#pragma once

namespace engine {

/// Hears what a scene object's physics must catch up with: its world placement may have changed
/// (its transform's change count went up) or its layer changed. A body under the object watches
/// it, so that a query looks at the bodies that changed rather than at every body.
class ObjectWatcher {
public:
    virtual void ObjectChanged() = 0;

protected:
    ObjectWatcher() = default;
    ~ObjectWatcher() = default;
    ObjectWatcher(const ObjectWatcher&) = delete;
    ObjectWatcher& operator=(const ObjectWatcher&) = delete;

private:
    friend class SceneObject;
    // The object's watchers form a list through their own links, so watching allocates nothing.
    ObjectWatcher* nextWatcher = nullptr;
};

}  // namespace engine
