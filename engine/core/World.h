#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"

namespace engine {

/// The running game: every scene object, the named templates and scenes, the engine systems and
/// the frame loop. One world is current at a time (`World::Current()`); main thread only.
///
/// Frame order: clocks; systems' BeginFrame (input); physics steps (step callbacks, routines
/// waiting for the step, systems' PhysicsStep); "before the first frame" then every-frame
/// callbacks; routines waiting for the next frame or a time; after-update callbacks; systems'
/// Draw; routines waiting for the end of the frame; deferred destroys, then a pending scene
/// load; systems' EndFrame.
class World {
public:
    using Builder = std::function<void(SceneObject& root)>;
    using SceneBuilder = std::function<void(World& world)>;

    explicit World(std::unique_ptr<IClock> clock = std::make_unique<SimulatedClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; throws when there is none.
    static World& Current();
    static bool HasCurrent();

    // Objects -------------------------------------------------------------------------------
    /// A new empty active object at the origin, under `parent` or at the scene root.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Registers a named template; copies are built by `builder` on a fresh root object.
    void RegisterTemplate(std::string name, Builder builder);
    bool HasTemplate(std::string_view name) const;
    /// Copies a template: named "<template>(Clone)", placed, then created if active. Null (and an
    /// error logged) when there is no such template.
    SceneObject* Instantiate(std::string_view templateName);
    SceneObject* Instantiate(std::string_view templateName, Vector3 position, float rotation, SceneObject* parent = nullptr);
    SceneObject* Instantiate(std::string_view templateName, SceneObject* parent);
    /// Destroys the object (and its children) at the end of the frame.
    void Destroy(SceneObject& object);
    /// Removes one component at the end of the frame.
    void Destroy(Component& component);
    /// Keeps a root object (a child is first moved to the root) across scene loads.
    void KeepAcrossLoads(SceneObject& object);

    // Scenes --------------------------------------------------------------------------------
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Loads a scene at the end of the frame: every object not kept is disabled and destroyed,
    /// then the scene is built and its creation calls run. An unknown name logs an error.
    void LoadScene(std::string_view name);
    /// Builds a scene now, outside the frame loop (start-up and tests).
    void LoadSceneNow(std::string_view name);
    /// A scene load asked for in this frame is still to come at its end.
    bool IsSceneLoadPending() const { return !pendingScene.empty(); }
    const std::string& ActiveSceneName() const { return activeScene; }
    /// Scene names in the order they were registered.
    const std::vector<std::string>& SceneNames() const { return sceneOrder; }

    // Lookups -------------------------------------------------------------------------------
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots; }
    /// The first active object with the tag, or null.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    /// The first active object with the name anywhere in the scene, or null.
    SceneObject* FindObject(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Systems -------------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

    // Frame loop ----------------------------------------------------------------------------
    void Frame();
    void RunFrames(int count);
    /// Runs frames until this much real time has passed.
    void RunForRealSeconds(double seconds);
    /// Runs frames until the condition holds or `maxFrames` have run; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);
    IClock& Clock() { return *clock; }
    /// The simulated clock, or null for a steady one.
    SimulatedClock* Simulated() { return dynamic_cast<SimulatedClock*>(clock.get()); }
    RoutineScheduler& Routines() { return routines; }
    /// Most physics steps one frame runs; the rest of the owed time is dropped.
    void SetMaxPhysicsStepsPerFrame(int steps) { maxPhysicsSteps = steps; }
    /// Tells every active component that the app lost (true) or regained (false) focus.
    void SetAppPaused(bool paused);
    /// Whether the engine keeps what it worked out between reads and steps (world placements,
    /// which bodies moved, the trigger candidates, the draw list) and integrates bodies without
    /// shapes itself; on by default. Off, everything is worked out afresh each time, with the same
    /// results at a higher cost. Set it before any object is created.
    void SetCachesEnabled(bool enabled) { cachesEnabled = enabled; }
    bool CachesEnabled() const { return cachesEnabled; }

    /// Goes up whenever what is active in the scene, or its order, may have changed: an object or
    /// component enabled, disabled, created or destroyed, an object moved to another parent or place
    /// among its siblings, a tag changed. Never goes down.
    std::uint64_t StructureChanges() const { return structureChanges; }
    /// Goes up whenever the tree itself may have changed: an object created or destroyed, moved to
    /// another parent or place among its siblings, a component added or removed. Enabling and
    /// disabling leave it alone, so a list of everything on the tree, active or not, is kept by it
    /// across pool spawns and returns. Every step of it is a step of `StructureChanges` too.
    std::uint64_t HierarchyChanges() const { return hierarchyChanges; }

    // Used by SceneObject, Transform and Component ----------------------------------------------
    /// Steps `StructureChanges` and stamps `where` and its ancestors with it (see
    /// `SceneObject::StructureChangedAt`).
    void MarkStructureChanged(SceneObject& where);
    /// Steps `HierarchyChanges` and `StructureChanges`, stamping `where` and its ancestors with both.
    void MarkHierarchyChanged(SceneObject& where);
    void OnAttached(SceneObject& object, Component& component);
    void OnActiveChanged(SceneObject& object);
    void OnComponentEnabledChanged(Component& component);

private:
    friend class Transform;

    void AddRoot(std::shared_ptr<SceneObject> object);
    std::shared_ptr<SceneObject> DetachFromParent(SceneObject& object);
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void CreateAndEnable(Component& component);
    void DisableComponent(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void ProcessDestroys();
    void ProcessSceneLoad();
    void BuildScene(const std::string& name);
    /// A template's copy under `parent`, placed by `place` (when set) before its creation calls.
    SceneObject* CopyTemplate(std::string_view templateName, SceneObject* parent,
                              const std::function<void(Transform&)>& place);
    void RunPhysicsSteps();
    void RunFirstFrames();
    void CompactCallbackLists();
    bool IsBuilding() const { return buildDepth > 0; }
    template <class F>
    void ForEachObject(F&& visit, bool includeInactive) const;
    template <class F>
    static void VisitTree(SceneObject& object, F& visit, bool includeInactive);
    /// The first component of type T in the tree below `object`, depth-first; the walk stops there.
    template <class T>
    static T* FindInTree(SceneObject& object, bool includeInactive);
    static bool IsSearched(const SceneObject& object, bool includeInactive) {
        return !object.IsDestroyed() && (includeInactive || object.IsActiveInScene());
    }

    std::unique_ptr<IClock> clock;
    RoutineScheduler routines;
    std::vector<std::shared_ptr<SceneObject>> roots;
    std::map<std::string, Builder, std::less<>> templates;
    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::vector<std::string> sceneOrder;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::map<std::type_index, EngineSystem*> systemsByType;
    std::vector<Component*> frameList;
    std::vector<Component*> lateFrameList;
    std::vector<Component*> physicsList;
    std::vector<Component*> firstFrameQueue;
    std::vector<std::shared_ptr<SceneObject>> pendingDestroys;
    std::vector<std::shared_ptr<Component>> pendingComponentDestroys;
    std::string activeScene;
    std::string pendingScene;
    double physicsAccumulator = 0.0;
    int maxPhysicsSteps = 8;
    int buildDepth = 0;
    bool listsDirty = false;
    bool cachesEnabled = true;
    std::uint64_t structureChanges = 0;
    std::uint64_t hierarchyChanges = 0;
    World* previous = nullptr;
};

template <class F>
void World::ForEachObject(F&& visit, bool includeInactive) const {
    for (const auto& root : roots) {
        VisitTree(*root, visit, includeInactive);
    }
}

template <class F>
void World::VisitTree(SceneObject& object, F& visit, bool includeInactive) {
    if (!IsSearched(object, includeInactive)) {
        return;
    }
    visit(object);
    for (const auto& child : object.Children()) {
        VisitTree(*child, visit, includeInactive);
    }
}

template <class T>
T* World::FindInTree(SceneObject& object, bool includeInactive) {
    if (!IsSearched(object, includeInactive)) {
        return nullptr;
    }
    if (T* found = object.GetComponent<T>()) {
        return found;
    }
    for (const auto& child : object.Children()) {
        if (T* found = FindInTree<T>(*child, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& root : roots) {
        if (T* found = FindInTree<T>(*root, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject([&](SceneObject& object) { object.AppendComponents(found); }, includeInactive);
    return found;
}

template <class T, class... Args>
T& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systemsByType[std::type_index(typeid(T))] = system.get();
    systems.push_back(std::move(system));
    return ref;
}

template <class T>
T* World::GetSystem() const {
    auto it = systemsByType.find(std::type_index(typeid(T)));
    return it == systemsByType.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
