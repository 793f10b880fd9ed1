/*
 * Climbs from an object to its root to learn whether its controls may react.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            // One enabled, non-interactable group is enough; a group nearer the object cannot
            // override it.
            if (group->IsEnabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine
