/*
 * Turns pointer events into hovered and pressed flags and picks one tint from them. Each handler
 * updates its flag and calls `RefreshTint`; the late frame calls it again, so a change of
 * `interactable`, of a colour or of a canvas group shows without a pointer event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetObject()); }

unsigned Selectable::PointerInterests() const { return PointerInterest::Hover | PointerInterest::Down; }

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    hovered = false;
    RefreshTint();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    // A press on a control that is not interactable is not remembered, so allowing interaction
    // later in that press does not show it as pressed.
    pressed = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    RefreshTint();
}

void Selectable::OnLateFrame() { RefreshTint(); }

void Selectable::OnDisable() {
    pressed = false;
    hovered = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    // The order is the precedence: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable()) {
        graphic->SetStateTint(disabledColor);
    } else if (pressed) {
        graphic->SetStateTint(pressedColor);
    } else if (hovered) {
        graphic->SetStateTint(highlightedColor);
    } else {
        graphic->SetStateTint(normalColor);
    }
}

}  // namespace engine
