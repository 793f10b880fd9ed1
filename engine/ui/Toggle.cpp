/*
 * Flips an on/off state on each accepted click and shows it by enabling or disabling a mark
 * graphic. Listeners are told after the mark has changed, and the late frame applies the state to
 * the mark again.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    Show();
}

unsigned Toggle::PointerInterests() const { return Selectable::PointerInterests() | PointerInterest::Click; }

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    // Checked at the click itself, since the control may have been disabled after the press.
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnLateFrame() {
    Selectable::OnLateFrame();
    Show();
}

void Toggle::Show() const {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(isOn);
    }
}

}  // namespace engine
