/*
 * Scales the card and switches its effect as the pointer enters and leaves; either part is skipped
 * when it is not set.
 */
#include "game/combat/Perk.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffect.h"

namespace game {

void Perk::OnCreate() {
    if (!target) {
        target = GetObject().GetComponent<engine::RectTransform>();
    }
    if (target) {
        // Enter multiplies this stored scale and exit restores it, so repeated hovers do not add
        // up: 1 becomes 1.06, then 1 again.
        baseScale = target->GetTransform().LocalScale();
    }
    if (uiEffect) {
        uiEffect->SetEnabled(false);
    }
}

void Perk::OnPointerEnter(const engine::PointerEvent& /*event*/) {
    if (uiEffect) {
        uiEffect->SetEnabled(true);
    }
    if (target) {
        target->GetTransform().SetLocalScale(baseScale * hoverScale);
    }
}

void Perk::OnPointerExit(const engine::PointerEvent& /*event*/) {
    if (uiEffect) {
        uiEffect->SetEnabled(false);
    }
    if (target) {
        target->GetTransform().SetLocalScale(baseScale);
    }
}

}  // namespace game
