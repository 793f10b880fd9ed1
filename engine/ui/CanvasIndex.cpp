#include "engine/ui/CanvasIndex.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/UiComponent.h"

namespace engine {

namespace {

// The index holds what is on inactive objects too; these are what is on active ones.
template <class T>
std::vector<T*> OnActiveObjects(const std::vector<T*>& all) {
    std::vector<T*> active;
    for (T* component : all) {
        if (component->GetObject().IsActiveInScene()) {
            active.push_back(component);
        }
    }
    return active;
}

}  // namespace

std::vector<Canvas*> CanvasIndex::RootCanvases() {
    Refresh();
    // A sorting order may change at any time, so the roots are picked and sorted afresh each time.
    return CanvasWalk::RootCanvases(OnActiveObjects(canvases));
}

std::vector<HorizontalLayout*> CanvasIndex::Layouts() {
    Refresh();
    return OnActiveObjects(layouts);
}

void CanvasIndex::Refresh() {
    const std::uint64_t hierarchy = world.HierarchyChanges();
    if (foundAt == hierarchy && world.CachesEnabled()) {
        return;
    }
    foundAt = hierarchy;
    canvases.clear();
    layouts.clear();
    for (const auto& root : world.Roots()) {
        FindIn(*root);
    }
}

void CanvasIndex::FindIn(const SceneObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    // Both are UI components, and most of a scene holds none: one look at each component then.
    if (object.GetComponent<UiComponent>() != nullptr) {
        object.AppendComponents(canvases);
        object.AppendComponents(layouts);
    }
    for (const auto& child : object.Children()) {
        FindIn(*child);
    }
}

}  // namespace engine
