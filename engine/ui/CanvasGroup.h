#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

class SceneObject;

/// Settings shared by a UI subtree: its alpha (multiplied into every graphic below, and with
/// the groups above), whether its controls are interactable, and whether its graphics catch the
/// pointer at all (off: the pointer goes through to whatever lies behind). A disabled group has
/// no effect.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// False when an enabled group on the object or an ancestor is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace engine
