/*
 * Keeps a field's text, its focus and the graphics that show it in step. Typed text and deletions
 * go through `SetText`, which cuts to the limit, refreshes the graphics and only then tells the
 * listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf16.h"

namespace engine {

void InputField::SetText(std::string_view value) {
    const std::string limited = Limit(value);
    if (limited == text) {
        return;
    }
    text = limited;
    Show();
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    text = Limit(value);
    Show();
}

void InputField::ActivateInputField() {
    if (focused) {
        return;
    }
    // Set before the UI system is told, so a nested call returns at the check above.
    focused = true;
    if (auto* system = GetWorld().GetSystem<UiSystem>()) {
        system->SetFocus(this);
    }
}

void InputField::DeactivateInputField() {
    if (!focused) {
        return;
    }
    focused = false;
    if (auto* system = GetWorld().GetSystem<UiSystem>()) {
        system->ClearFocus(this);
    }
    onEndEdit.Invoke(text);
}

void InputField::InsertText(std::string_view typed) {
    if (focused) {
        SetText(text + std::string(typed));
    }
}

void InputField::DeleteBackward() {
    if (focused) {
        SetText(Utf16::WithoutLast(text));
    }
}

void InputField::Submit() {
    if (!focused) {
        return;
    }
    // The field is still focused while these listeners run. If one of them deactivates it, the
    // call below returns early and the end of the edit is not announced twice.
    onSubmit.Invoke(text);
    DeactivateInputField();
}

unsigned InputField::PointerInterests() const { return Selectable::PointerInterests() | PointerInterest::Click; }

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        ActivateInputField();
    }
}

// Repeated each late frame, so a label or placeholder assigned since the last change also gets the
// current text.
void InputField::OnLateFrame() {
    Selectable::OnLateFrame();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

std::string InputField::Limit(std::string_view value) const {
    // A zero or negative limit leaves the text whole.
    return std::string(characterLimit > 0 ? Utf16::Prefix(value, characterLimit) : value);
}

void InputField::Show() const {
    if (Text* label = textComponent.Get()) {
        label->text = text;
        label->richText = false;
    }
    if (Graphic* hint = placeholder.Get()) {
        hint->SetEnabled(text.empty());
    }
}

}  // namespace engine
