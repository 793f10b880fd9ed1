#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that calls its click listeners when it is clicked while interactable.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    unsigned PointerInterests() const override;
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
