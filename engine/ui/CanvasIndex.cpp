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
    const bool cachesEnabled = world.CachesEnabled();
    if (foundAt == hierarchy && cachesEnabled) {
        return;
    }
    const std::vector<Entry>& found = walk.Walk(world.Roots(), finder, cachesEnabled ? foundAt : std::nullopt);
    foundAt = hierarchy;
    canvases.clear();
    layouts.clear();
    for (const Entry& entry : found) {
        if (entry.canvas != nullptr) {
            canvases.push_back(entry.canvas);
        } else {
            layouts.push_back(entry.layout);
        }
    }
}

void CanvasIndex::Finder::FindOn(const SceneObject& object, std::vector<Entry>& found) {
    // Both are UI components, and most of a scene holds none: one look at each component then.
    if (object.GetComponent<UiComponent>() == nullptr) {
        return;
    }
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        found.push_back({canvas, nullptr});
    }
    for (HorizontalLayout* layout : object.GetComponents<HorizontalLayout>()) {
        found.push_back({nullptr, layout});
    }
}

}  // namespace engine
