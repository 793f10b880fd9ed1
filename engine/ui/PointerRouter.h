#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Component;

/// What the pointer did in one frame.
struct PointerSample {
    /// Screen position (field pixels, y up).
    Vector2 position;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

/// Turns the pointer's frames into callbacks on scene objects. Every callback goes to every
/// enabled component of its target object.
///
/// - Enter and exit: to the object under the pointer and all its ancestors, as they come and go.
/// - Down and up: to the nearest object, from the one under the pointer upwards, that answers them.
/// - Click: on release, to the nearest object at the press that answers clicks, if the pointer
///   is still over it (it or a descendant is under the pointer) and no other object took a drag.
/// - Drags: once the pointer has moved `dragThreshold` pixels from the press, begin drag goes
///   to the nearest object, from the pressed one upwards, that has a component taking the drag
///   (see `UiComponent::AcceptsDrag`) and whose components do not set `passToParent`; objects
///   that refuse it are passed over. Drag and end drag go to that object. When it is not the one
///   that got the down, that one gets its up at once and no click follows.
class PointerRouter {
public:
    float dragThreshold = 10.0f;

    /// One frame: the pointer's state and the object under it (null when none).
    void Update(const PointerSample& sample, SceneObject* hovered);

private:
    using Callback = void (Component::*)(const PointerEvent&);

    static std::vector<Handle<SceneObject>> ChainOf(SceneObject* object);
    static SceneObject* FindAnswering(SceneObject* start, unsigned interest);
    static void Send(SceneObject* target, Callback callback, const PointerEvent& event);
    static bool Contains(const std::vector<Handle<SceneObject>>& chain, const SceneObject* object);

    void UpdateHover(SceneObject* hovered, const PointerEvent& event);
    void Press(SceneObject* hovered, PointerEvent& event);
    void TryBeginDrag(PointerEvent& event);
    void Release(SceneObject* hovered, PointerEvent& event);

    std::vector<Handle<SceneObject>> hoverChain;
    std::vector<Handle<SceneObject>> pressChain;
    Handle<SceneObject> downTarget;
    Handle<SceneObject> clickTarget;
    Handle<SceneObject> dragTarget;
    Vector2 pressPosition;
    Vector2 lastPosition;
    Vector2 lastMove;
    bool hasPosition = false;
    bool pressing = false;
    bool downCancelled = false;
    bool dragDecided = false;
};

}  // namespace engine
