/*
 * Adds clicks to the base control's pointer interests and passes them to listeners while active,
 * enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

unsigned Button::PointerInterests() const { return Selectable::PointerInterests() | PointerInterest::Click; }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace engine
