#include "engine/ui/CanvasIndex.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/HorizontalLayout.h"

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
    canvases = world.FindObjectsOfType<Canvas>();
    layouts = world.FindObjectsOfType<HorizontalLayout>();
}

}  // namespace engine
