#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// An on/off control: a click while interactable flips it. Its `graphic` (a check mark) is
/// enabled exactly while it is on. Listeners hear every change, not a set to the same value.
class Toggle : public Selectable {
public:
    Handle<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    unsigned PointerInterests() const override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    void Show() const;

    bool isOn = false;
};

}  // namespace engine
