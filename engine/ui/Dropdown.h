#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/ui/DropdownOption.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

/// A choice among options (text and icon). The chosen one is shown in `captionText` and
/// `captionImage` (hidden while its option has no icon). A click while interactable opens a list
/// of the options below the control, on top of its canvas; picking one sets the value and closes
/// the list, a click anywhere else only closes it. Listeners hear every change of the value;
/// `SetValueWithoutNotify` and changes made by clearing the options call nobody.
class Dropdown : public Selectable {
public:
    Handle<Text> captionText;
    Handle<Image> captionImage;
    UiEvent<int> onValueChanged;
    /// The look of the list: canvas pixels and colours.
    float itemHeight = 80.0f;
    int itemFontSize = 36;
    Color listColor = Color::White();
    Color itemColor = Color::FromBytes(245, 245, 245);
    Color itemTextColor = Color::FromBytes(50, 50, 50);

    const std::vector<DropdownOption>& Options() const { return options; }
    /// Removes every option; the value becomes 0.
    void ClearOptions();
    void AddOptions(const std::vector<DropdownOption>& added);
    void AddOptions(const std::vector<std::string>& texts);

    int Value() const { return value; }
    /// Clamps to the options, then tells the listeners if the value changed.
    void SetValue(int newValue);
    void SetValueWithoutNotify(int newValue);
    /// Shows the chosen option in the caption.
    void RefreshShownValue();

    /// Opens the list.
    void Show();
    /// Closes the list (its objects go at the end of the frame).
    void Hide();
    bool IsExpanded() const;

    unsigned PointerInterests() const override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    int Clamp(int candidate) const;
    SceneObject& CreateItem(SceneObject& list, int index);

    std::vector<DropdownOption> options;
    int value = 0;
    Handle<SceneObject> blocker;
    Handle<SceneObject> list;
};

}  // namespace engine
