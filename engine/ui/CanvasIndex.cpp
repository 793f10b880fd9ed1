#include "engine/ui/CanvasIndex.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/UiComponent.h"

namespace engine {

std::vector<Canvas*> CanvasIndex::RootCanvases() {
    Refresh();
    // Enabling, disabling and moving canvases all move the structure count, but a sorting order
    // may change at any time, so the roots are picked and sorted afresh each time.
    return CanvasWalk::RootCanvases(canvases);
}

std::vector<HorizontalLayout*> CanvasIndex::Layouts() {
    Refresh();
    return layouts;
}

void CanvasIndex::Refresh() {
    const std::uint64_t structure = world.StructureChanges();
    if (foundAt == structure && world.CachesEnabled()) {
        return;
    }
    foundAt = structure;
    canvases.clear();
    layouts.clear();
    for (const auto& root : world.Roots()) {
        FindIn(*root);
    }
}

void CanvasIndex::FindIn(const SceneObject& object) {
    if (object.IsDestroyed() || !object.IsActiveInScene()) {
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
