/*
 * Keeps a value and a handle size, both clamped to 0..1, and lays out the handle again when either
 * is set. Pointer input goes through `SetValue`, which alone raises the count that `ScrollView`
 * compares.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/MathUtil.h"

namespace engine {

void Scrollbar::SetValue(float newValue) {
    const float clamped = MathUtil::Clamp01(newValue);
    if (clamped == value) {
        return;
    }
    SetValueWithoutNotify(clamped);
    ++changeCount;
    onValueChanged.Invoke(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = MathUtil::Clamp01(newValue);
    UpdateVisuals();
}

void Scrollbar::SetSize(float newSize) {
    size = MathUtil::Clamp01(newSize);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* handle = handleRect.Get()) {
        // The handle travels only over what its size leaves free: value 0.5 at size 0.2 spans 0.4
        // to 0.6.
        const float start = value * (1.0f - size);
        Track::Span(*handle, direction, start, start + size);
    }
}

void Scrollbar::FollowPointer(const PointerEvent& event) {
    const std::optional<float> fraction = PointerFraction(event, ParentRectOf(handleRect.Get()));
    // A handle of size 1 has no travel, and the division would be by zero.
    if (fraction && size < 1.0f) {
        SetValue((*fraction - size * 0.5f) / (1.0f - size));
    }
}

}  // namespace engine
