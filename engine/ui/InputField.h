#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A one-line text entry. A click while interactable focuses it; while focused, typed text (UTF-8,
/// as the UI system receives it) is appended, Backspace removes the last character and `Submit`
/// ends the edit with the submit listeners first. The text is shown in `textComponent` (always as plain text) and
/// `placeholder` is shown while the text is empty. `characterLimit` counts UTF-16 units (0: no
/// limit); typed text past it is cut at a whole character.
class InputField : public Selectable {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;
    /// Every change of the text, typed or set.
    UiEvent<const std::string&> onValueChanged;
    /// The field lost the focus (after a submit, a click elsewhere, or being disabled).
    UiEvent<const std::string&> onEndEdit;
    /// Enter was pressed while focused.
    UiEvent<const std::string&> onSubmit;

    const std::string& GetText() const { return text; }
    /// Sets the text, cut to the limit, and tells the change listeners if it changed.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool IsFocused() const { return focused; }
    /// Focuses the field (and tells the UI system, which unfocuses any other one).
    void ActivateInputField();
    /// Unfocuses the field; the end-edit listeners hear its text.
    void DeactivateInputField();
    /// Appends typed text while focused.
    void InsertText(std::string_view typed);
    /// Removes the last character while focused.
    void DeleteBackward();
    /// Submits while focused: the submit listeners, then the end of the edit.
    void Submit();

    unsigned PointerInterests() const override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    std::string Limit(std::string_view value) const;
    void Show() const;

    std::string text;
    bool focused = false;
};

}  // namespace engine
