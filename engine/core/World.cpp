/*
 * Carries scene objects and their components through creation, enabling, disabling and
 * destruction, and drives them frame by frame. Creating or reparenting an object ends in
 * OnActiveChanged, which calls Activate or Deactivate, and these give the components their
 * callbacks. Creation also enters a component in the callback lists that the frame loop walks.
 * Destroy and LoadScene just queue a request, which Frame carries out near its end. Builders run
 * with buildDepth raised, which holds activation back until the built objects are complete.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

// Remembers the world that was current before, so worlds can nest; the destructor hands the place
// back. Time is process-wide, so its clocks and settings restart here.
World::World(std::unique_ptr<IClock> worldClock) : clock(std::move(worldClock)), previous(currentWorld) {
    Time::Reset();
    currentWorld = this;
}

World::~World() {
    // OnDestroy callbacks may ask for Current(), so this world is current during its teardown even
    // if another one was.
    World* outer = currentWorld;
    currentWorld = this;
    // DestroyNow takes the root off the list, so the loop advances; a root created by a callback
    // meanwhile is taken too.
    while (!roots.empty()) {
        std::shared_ptr<SceneObject> root = roots.back();
        DestroyNow(*root);
    }
    routines.StopEverything();
    // These lists hold plain pointers to components, so they are emptied before pendingDestroys
    // lets go of the objects.
    frameList.clear();
    lateFrameList.clear();
    physicsList.clear();
    firstFrameQueue.clear();
    pendingDestroys.clear();
    pendingComponentDestroys.clear();
    while (!systems.empty()) {
        systems.pop_back();
    }
    currentWorld = outer == this ? previous : outer;
}

World& World::Current() {
    if (currentWorld == nullptr) {
        throw std::logic_error("no world is running");
    }
    return *currentWorld;
}

bool World::HasCurrent() { return currentWorld != nullptr; }

// Objects -----------------------------------------------------------------------------------

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(*this, std::move(name));
    if (parent != nullptr) {
        object->parent = parent;
        parent->children.push_back(object);
    } else {
        roots.push_back(object);
    }
    // Stamped after linking, so the new ancestors are marked as well. During a build the next call
    // does nothing and the object stays inactive for now.
    MarkHierarchyChanged(*object);
    OnActiveChanged(*object);
    return *object;
}

void World::RegisterTemplate(std::string name, Builder builder) { templates[std::move(name)] = std::move(builder); }

bool World::HasTemplate(std::string_view name) const { return templates.find(name) != templates.end(); }

SceneObject* World::Instantiate(std::string_view templateName) { return Instantiate(templateName, nullptr); }

SceneObject* World::Instantiate(std::string_view templateName, SceneObject* parent) {
    return CopyTemplate(templateName, parent, {});
}

SceneObject* World::Instantiate(std::string_view templateName, Vector3 position, float rotation, SceneObject* parent) {
    return CopyTemplate(templateName, parent,
                        [&](Transform& transform) { transform.SetPositionAndRotation(position, rotation); });
}

SceneObject* World::CopyTemplate(std::string_view templateName, SceneObject* parent,
                                 const std::function<void(Transform&)>& place) {
    auto it = templates.find(templateName);
    if (it == templates.end()) {
        Log::Error("No template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    // A counter instead of a flag, because a builder may instantiate further templates: the inner
    // copy returns with the outer build still open, and activation keeps waiting.
    ++buildDepth;
    SceneObject& root = CreateObject(std::string(templateName) + "(Clone)");
    SafeInvoke([&] { it->second(root); });
    if (parent != nullptr) {
        root.GetTransform().SetParent(&parent->GetTransform(), false);
    }
    // Runs after parenting, since the given position and rotation are world values and must be
    // converted under the final parent. The function is empty when no placement was asked for.
    if (place) {
        place(root.GetTransform());
    }
    --buildDepth;
    OnActiveChanged(root);
    return &root;
}

void World::Destroy(SceneObject& object) {
    if (object.destroyed || object.pendingDestroy) {
        return;
    }
    // Keeps a second call from queuing the object again and makes RunFirstFrames pass over its
    // components. The object otherwise stays active until ProcessDestroys, so OnFrame can still
    // run this frame.
    object.pendingDestroy = true;
    pendingDestroys.push_back(object.shared_from_this());
}

void World::Destroy(Component& component) {
    if (component.destroyed) {
        return;
    }
    // The queue may hold the same component twice; DestroyComponentNow returns at once for the
    // second.
    pendingComponentDestroys.push_back(component.shared_from_this());
}

void World::KeepAcrossLoads(SceneObject& object) {
    // Scene loading looks at the flag on roots, so a child is first moved to the root, keeping its
    // world placement.
    if (object.parent != nullptr) {
        object.GetTransform().SetParent(nullptr, true);
    }
    object.keptAcrossLoads = true;
}

// Scenes ------------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    // Registering a name again replaces the builder but keeps its first place in the order.
    if (!HasScene(name)) {
        sceneOrder.push_back(name);
    }
    scenes[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return scenes.find(name) != scenes.end(); }

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("No scene named '" + std::string(name) + "'");
        return;
    }
    // The running scene lives on until ProcessSceneLoad, and a later request before then replaces
    // this one.
    pendingScene = std::string(name);
}

void World::LoadSceneNow(std::string_view name) {
    LoadScene(name);
    ProcessSceneLoad();
}

void World::ProcessSceneLoad() {
    if (pendingScene.empty()) {
        return;
    }
    const std::string name = std::move(pendingScene);
    // Cleared before any callback runs, so a LoadScene called from OnDestroy or from the builder
    // is kept for the next ProcessSceneLoad.
    pendingScene.clear();
    std::vector<std::shared_ptr<SceneObject>> leaving;
    for (const auto& root : roots) {
        if (!root->keptAcrossLoads) {
            leaving.push_back(root);
        }
    }
    for (const auto& root : leaving) {
        if (!root->destroyed) {
            DestroyNow(*root);
        }
    }
    ProcessDestroys();
    BuildScene(name);
}

void World::BuildScene(const std::string& name) {
    activeScene = name;
    // Kept roots fill the lower places, so new ones start here: with 2 kept and 3 built, indices 2
    // to 4 are activated. The min below covers a builder that leaves fewer roots than there were.
    const std::size_t firstNew = roots.size();
    ++buildDepth;
    SafeInvoke([&] { scenes.at(name)(*this); });
    --buildDepth;
    std::vector<std::shared_ptr<SceneObject>> built(roots.begin() + static_cast<std::ptrdiff_t>(std::min(firstNew, roots.size())), roots.end());
    for (const auto& root : built) {
        OnActiveChanged(*root);
    }
}

// Lookups -----------------------------------------------------------------------------------

SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachObject(
        [&](SceneObject& object) {
            // The visitor returns nothing and cannot stop the walk, so the null test keeps the
            // first match.
            if (found == nullptr && object.CompareTag(tag)) {
                found = &object;
            }
        },
        false);
    return found;
}

std::vector<SceneObject*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachObject(
        [&](SceneObject& object) {
            if (object.CompareTag(tag)) {
                found.push_back(&object);
            }
        },
        false);
    return found;
}

SceneObject* World::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachObject(
        [&](SceneObject& object) {
            if (found == nullptr && object.Name() == name) {
                found = &object;
            }
        },
        false);
    return found;
}

// Lifecycle ---------------------------------------------------------------------------------

void World::MarkStructureChanged(SceneObject& where) {
    // One new count goes to the object and its ancestors: if it rises from 41 to 42, a walk made
    // at 41 finds 42 along this path and can skip the branches beside it that still show 41 or
    // less.
    ++structureChanges;
    for (SceneObject* object = &where; object != nullptr; object = object->parent) {
        object->structureChangedAt = structureChanges;
    }
}

void World::MarkHierarchyChanged(SceneObject& where) {
    ++hierarchyChanges;
    ++structureChanges;
    for (SceneObject* object = &where; object != nullptr; object = object->parent) {
        object->hierarchyChangedAt = hierarchyChanges;
        object->structureChangedAt = structureChanges;
    }
}

void World::AddRoot(std::shared_ptr<SceneObject> object) {
    MarkHierarchyChanged(*object);
    object->parent = nullptr;
    roots.push_back(std::move(object));
}

std::shared_ptr<SceneObject> World::DetachFromParent(SceneObject& object) {
    // Must come before the parent is cleared, or the stamps would miss the old ancestors.
    MarkHierarchyChanged(object);
    auto& siblings = object.parent != nullptr ? object.parent->children : roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& sibling) { return sibling.get() == &object; });
    // Taken before the erase, which could otherwise free the object; shared_from_this covers one
    // that is not in the list.
    std::shared_ptr<SceneObject> self = it != siblings.end() ? *it : object.shared_from_this();
    if (it != siblings.end()) {
        siblings.erase(it);
    }
    object.parent = nullptr;
    return self;
}

void World::OnAttached(SceneObject& object, Component& component) {
    if (!IsBuilding() && object.activeInScene) {
        CreateAndEnable(component);
    }
}

void World::OnActiveChanged(SceneObject& object) {
    if (IsBuilding() || object.destroyed) {
        return;
    }
    // Compares the state the object should have with the one it has, so a call without a real
    // change does nothing. An object whose own flag is set under an inactive parent stays off.
    const bool parentActive = object.parent == nullptr || object.parent->activeInScene;
    const bool shouldBeActive = object.activeSelf && parentActive;
    if (shouldBeActive && !object.activeInScene) {
        Activate(object);
    } else if (!shouldBeActive && object.activeInScene) {
        Deactivate(object);
    }
}

void World::OnComponentEnabledChanged(Component& component) {
    if (!component.created || IsBuilding()) {
        // No callback now, but what is enabled on an active object changed: a walk that kept what
        // it found there must look again (an inactive one is stamped when it comes on).
        if (component.object->activeInScene) {
            MarkStructureChanged(*component.object);
        }
        return;
    }
    if (component.IsActiveAndEnabled()) {
        CreateAndEnable(component);
    } else {
        DisableComponent(component);
    }
}

void World::Activate(SceneObject& object) {
    MarkStructureChanged(object);
    // Set before the callbacks, so a child created in one of them sees an active parent and starts
    // at once; the activeInScene test below then skips it.
    object.activeInScene = true;
    // Uses an index and a fresh size on each pass, because a callback may add components and move
    // the vector's storage. The shared pointer keeps the current one alive.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        if (!object.activeInScene) {
            return;
        }
        std::shared_ptr<Component> component = object.components[i];
        CreateAndEnable(*component);
    }
    for (std::size_t i = 0; i < object.children.size(); ++i) {
        if (!object.activeInScene) {
            return;
        }
        std::shared_ptr<SceneObject> child = object.children[i];
        if (child->activeSelf && !child->activeInScene && !child->destroyed) {
            Activate(*child);
        }
    }
}

void World::Deactivate(SceneObject& object) {
    MarkStructureChanged(object);
    // Cleared before the callbacks run. The children's own flags are untouched, so those that were
    // on return with a later Activate.
    object.activeInScene = false;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        std::shared_ptr<Component> component = object.components[i];
        DisableComponent(*component);
        // Comes after OnDisable, so a routine started there is stopped too. DisableComponent
        // itself does not stop routines.
        routines.StopAll(component.get());
    }
    for (std::size_t i = 0; i < object.children.size(); ++i) {
        std::shared_ptr<SceneObject> child = object.children[i];
        if (child->activeInScene) {
            Deactivate(*child);
        }
    }
}

void World::CreateAndEnable(Component& component) {
    MarkStructureChanged(*component.object);
    if (component.destroyed) {
        return;
    }
    if (!component.created) {
        // Set before OnCreate, so a call that comes back here from the callback does not create it
        // twice. The list entries are made once and stay while the component is disabled; the
        // frame loops skip it by enableCalled.
        component.created = true;
        if (component.callbackMask & CallbackMask::Frame) {
            frameList.push_back(&component);
        }
        if (component.callbackMask & CallbackMask::LateFrame) {
            lateFrameList.push_back(&component);
        }
        if (component.callbackMask & CallbackMask::PhysicsStep) {
            physicsList.push_back(&component);
        }
        SafeInvoke([&] { component.OnCreate(); });
    }
    // Tested after OnCreate, which thus runs for disabled components as well and may itself switch
    // the component off. While enableCalled is set, OnEnable is not repeated; DisableComponent
    // clears it.
    if (!component.IsActiveAndEnabled() || component.enableCalled) {
        return;
    }
    component.enableCalled = true;
    SafeInvoke([&] { component.OnEnable(); });
    // Every per-frame callback waits for "before the first frame", so any of them queues it.
    const bool wantsFirstFrame = (component.callbackMask & CallbackMask::FrameLoop) != 0;
    // firstFrameDone limits OnFirstFrame to once in a component's life, and firstFrameQueued stops
    // an off-and-on toggle from queuing it twice.
    if (wantsFirstFrame && !component.firstFrameDone && !component.firstFrameQueued) {
        component.firstFrameQueued = true;
        firstFrameQueue.push_back(&component);
    }
}

void World::DisableComponent(Component& component) {
    MarkStructureChanged(*component.object);
    if (!component.enableCalled) {
        return;
    }
    component.enableCalled = false;
    SafeInvoke([&] { component.OnDisable(); });
}

void World::DestroyNow(SceneObject& object) {
    if (object.destroyed) {
        return;
    }
    if (object.activeInScene) {
        Deactivate(object);
    }
    object.ForEachInTree([&](SceneObject& node) {
        for (std::size_t i = 0; i < node.components.size(); ++i) {
            std::shared_ptr<Component> component = node.components[i];
            if (component->destroyed) {
                continue;
            }
            // A component whose object never became active was not created, so it gets no
            // OnDestroy.
            if (component->created) {
                SafeInvoke([&] { component->OnDestroy(); });
            }
            routines.StopAll(component.get());
            component->destroyed = true;
        }
    });
    object.ForEachInTree([](SceneObject& node) { node.destroyed = true; });
    listsDirty = true;
    MarkHierarchyChanged(object);
    // The scene's owning pointer moves into the queue, keeping the memory valid for the callback
    // lists. When ProcessDestroys meets the object there again, DestroyNow returns at once.
    pendingDestroys.push_back(DetachFromParent(object));
}

void World::DestroyComponentNow(Component& component) {
    if (component.destroyed) {
        return;
    }
    DisableComponent(component);
    routines.StopAll(&component);
    if (component.created) {
        SafeInvoke([&] { component.OnDestroy(); });
    }
    component.destroyed = true;
    listsDirty = true;
    MarkHierarchyChanged(*component.object);
    auto& owned = component.object->components;
    // Drops the object's ownership, so the caller must hold its own pointer, as ProcessDestroys
    // does.
    std::erase_if(owned, [&](const auto& candidate) { return candidate.get() == &component; });
}

void World::ProcessDestroys() {
    // Destroyed objects stay in `pendingDestroys` until the callback lists forget them, so no
    // list ever holds a pointer to freed memory. OnDestroy may destroy more; loop until calm.
    std::vector<std::shared_ptr<SceneObject>> graveyard;
    std::vector<std::shared_ptr<Component>> removedComponents;
    while (!pendingDestroys.empty() || !pendingComponentDestroys.empty()) {
        std::vector<std::shared_ptr<Component>> components;
        // Swapped out, so requests made by callbacks land in an empty queue and are taken on the
        // next round.
        components.swap(pendingComponentDestroys);
        for (auto& component : components) {
            DestroyComponentNow(*component);
            removedComponents.push_back(std::move(component));
        }
        std::vector<std::shared_ptr<SceneObject>> objects;
        objects.swap(pendingDestroys);
        for (auto& object : objects) {
            DestroyNow(*object);
            graveyard.push_back(std::move(object));
        }
    }
    CompactCallbackLists();
}

void World::CompactCallbackLists() {
    if (!listsDirty) {
        return;
    }
    listsDirty = false;
    auto gone = [](const Component* component) { return component->destroyed; };
    std::erase_if(frameList, gone);
    std::erase_if(lateFrameList, gone);
    std::erase_if(physicsList, gone);
    std::erase_if(firstFrameQueue, gone);
}

// Frame loop --------------------------------------------------------------------------------

void World::RunPhysicsSteps() {
    const float step = Time::FixedDeltaTime();
    // Unused time carries over: at a step of 0.02, a 0.05 frame runs 2 steps and leaves 0.01, so
    // the next such frame runs 3. At time scale 0 nothing is added.
    physicsAccumulator += Time::DeltaTime();
    int steps = 0;
    // The small tolerance lets a sum that rounding left just short of a step count as one.
    // maxPhysicsSteps bounds the work of a slow frame.
    while (physicsAccumulator + 1e-7 >= step && steps < maxPhysicsSteps) {
        physicsAccumulator -= step;
        ++steps;
        Time::BeginPhysicsStep();
        const std::size_t count = physicsList.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = physicsList[i];
            // Frame runs physics before RunFirstFrames, so a component's first OnPhysicsStep comes
            // in the frame after its OnFirstFrame at the earliest.
            if (component->firstFrameDone && component->enableCalled) {
                SafeInvoke([&] { component->OnPhysicsStep(); });
            }
        }
        routines.ResumePhysicsStep();
        for (const auto& system : systems) {
            SafeInvoke([&] { system->PhysicsStep(step); });
        }
        Time::EndPhysicsStep();
    }
    if (steps == maxPhysicsSteps) {
        // At the limit, whole steps still owed are dropped and the fraction stays: 0.05 left at a
        // step of 0.02 becomes 0.01. Otherwise a slow stretch would build up a growing backlog.
        physicsAccumulator = std::fmod(physicsAccumulator, static_cast<double>(step));
    }
}

void World::RunFirstFrames() {
    std::vector<Component*> queue;
    // A component enabled by one of these callbacks goes into the emptied queue and waits for the
    // next frame.
    queue.swap(firstFrameQueue);
    for (Component* component : queue) {
        // Cleared even when the component is skipped, so enabling it later can queue it again.
        component->firstFrameQueued = false;
        if (component->destroyed || component->object->pendingDestroy || !component->IsActiveAndEnabled()) {
            continue;
        }
        component->firstFrameDone = true;
        SafeInvoke([&] { component->OnFirstFrame(); });
    }
}

void World::Frame() {
    Time::AdvanceFrame(clock->NextFrameDelta());
    for (const auto& system : systems) {
        SafeInvoke([&] { system->BeginFrame(); });
    }
    RunPhysicsSteps();
    RunFirstFrames();
    // Fixed before the loop: components added by OnFrame are left for a later frame, and indexing
    // survives growth of the list.
    const std::size_t frameCount = frameList.size();
    for (std::size_t i = 0; i < frameCount; ++i) {
        Component* component = frameList[i];
        if (component->firstFrameDone && component->enableCalled) {
            SafeInvoke([&] { component->OnFrame(); });
        }
    }
    routines.ResumeTimedAndNextFrame();
    const std::size_t lateCount = lateFrameList.size();
    for (std::size_t i = 0; i < lateCount; ++i) {
        Component* component = lateFrameList[i];
        if (component->firstFrameDone && component->enableCalled) {
            SafeInvoke([&] { component->OnLateFrame(); });
        }
    }
    for (const auto& system : systems) {
        SafeInvoke([&] { system->Draw(); });
    }
    routines.ResumeEndOfFrame();
    // Comes after drawing, so an object queued for destruction in this frame is still there for
    // Draw.
    ProcessDestroys();
    ProcessSceneLoad();
    routines.Compact();
    for (const auto& system : systems) {
        SafeInvoke([&] { system->EndFrame(); });
    }
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void World::RunForRealSeconds(double seconds) {
    // The margin avoids an extra frame when the added deltas end a hair below the target. Real
    // time is compared, so a time scale of 0 does not stall the loop.
    const double end = Time::RealTimePrecise() + seconds - 1e-9;
    while (Time::RealTimePrecise() < end) {
        Frame();
    }
}

bool World::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Frame();
    }
    // Tests once more after the last frame; a maxFrames of 0 runs no frame and just tests.
    return condition();
}

void World::SetAppPaused(bool paused) {
    // Gathered before the calls, so a callback that changes the tree does not disturb the walk.
    std::vector<Component*> listeners;
    ForEachObject(
        [&](SceneObject& object) {
            for (const auto& component : object.components) {
                if (component->IsActiveAndEnabled()) {
                    listeners.push_back(component.get());
                }
            }
        },
        false);
    for (Component* component : listeners) {
        SafeInvoke([&] { component->OnAppPause(paused); });
    }
}

}  // namespace engine
