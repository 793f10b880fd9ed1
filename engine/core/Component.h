#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Routine.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;
class World;
struct PointerEvent;

/// Base of everything attached to a scene object: behaviours, colliders, renderers, sources.
///
/// The engine calls the virtual callbacks below, each at one point of the frame; override them
/// as public members. Creation runs when the object is first active in the scene (a template
/// copy made inactive gets it at its first activation), then enabling; "before the first frame"
/// runs once before the first every-frame call. A disabled component gets no frame, physics,
/// trigger or pointer calls. Deactivating or destroying the object stops its routines; disabling
/// only the component does not. An exception thrown by a callback is logged and ends only it.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    /// The object's name.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled; }
    /// Enables or disables the component; an active, created component gets OnEnable/OnDisable.
    void SetEnabled(bool value);
    /// Enabled and on an object that is active in the scene.
    bool IsActiveAndEnabled() const;
    /// True once the component or its object has been destroyed.
    bool IsDestroyed() const { return destroyed; }
    /// Whether its class overrides any of these callbacks (CallbackMask bits): the others do
    /// nothing, and need not be called.
    bool Overrides(unsigned callbacks) const { return (callbackMask & callbacks) != 0; }

    /// Starts a routine owned by this component; it runs at once up to its first wait. On an
    /// object that is not active in the scene it does not start (an error is logged).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

    /// What a strong handle holds so the object outlives its destruction.
    std::shared_ptr<const void> KeepAliveToken() const;

private:
    friend class SceneObject;
    friend class World;
    friend class RoutineScheduler;

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    // True from OnEnable to OnDisable: enabled, created and active in the scene. The frame loop
    // reads it instead of walking to the object.
    bool enableCalled = false;
    bool firstFrameDone = false;
    bool firstFrameQueued = false;
    bool destroyed = false;
    unsigned callbackMask = 0;
    int activeRoutines = 0;
    // The routine started last, while it runs: stopping a component's only routine needs no search.
    RoutineState* lastRoutine = nullptr;
};


/// Which frame-loop and trigger callbacks a component type overrides, so the loop and the trigger
/// contacts call only those.
namespace CallbackMask {
inline constexpr unsigned Frame = 1;
inline constexpr unsigned LateFrame = 2;
inline constexpr unsigned PhysicsStep = 4;
inline constexpr unsigned FirstFrame = 8;
inline constexpr unsigned FrameLoop = Frame | LateFrame | PhysicsStep | FirstFrame;
inline constexpr unsigned TriggerEnter = 16;
inline constexpr unsigned TriggerStay = 32;
inline constexpr unsigned TriggerExit = 64;

template <class T>
constexpr unsigned Of() {
    using Base = Component;
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), decltype(&Base::OnFrame)>) {
        mask |= Frame;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), decltype(&Base::OnLateFrame)>) {
        mask |= LateFrame;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), decltype(&Base::OnPhysicsStep)>) {
        mask |= PhysicsStep;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnFirstFrame), decltype(&Base::OnFirstFrame)>) {
        mask |= FirstFrame;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), decltype(&Base::OnTriggerEnter)>) {
        mask |= TriggerEnter;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), decltype(&Base::OnTriggerStay)>) {
        mask |= TriggerStay;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), decltype(&Base::OnTriggerExit)>) {
        mask |= TriggerExit;
    }
    return mask;
}
}  // namespace CallbackMask

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

}  // namespace engine
