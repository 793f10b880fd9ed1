#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Base of the controls the pointer works: whether it is interactable (its own flag and its
/// canvas groups'), and the tint of its target graphic for the normal, hovered, pressed and
/// disabled states.
class Selectable : public UiComponent {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Its own flag and every canvas group above allow it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    unsigned PointerInterests() const override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

protected:
    /// The tint of the current state on the target graphic.
    void RefreshTint();

private:
    bool pressed = false;
    bool hovered = false;
};

}  // namespace engine
