#include "engine/ui/LayoutRecord.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRecord::Begin(const SceneObject& root) {
    hierarchyAt = root.HierarchyChangedAt();
    placed.clear();
}

bool LayoutRecord::StillHolds(const SceneObject& root) const {
    // The rectangles are read only while the tree that holds them is the one recorded.
    if (hierarchyAt != root.HierarchyChangedAt()) {
        return false;
    }
    for (const RectTransform* rect : placed) {
        if (rect->WasMovedSinceLaidOut()) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
