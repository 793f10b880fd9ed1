/*
 * Holds a number within a range and shows it as a fill and a handle. The setters and pointer input
 * all end in `Set`, which constrains the candidate, drops it if nothing changed, and otherwise
 * stores, redraws and perhaps notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::NormalizedValue() const { return MathUtil::InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float normalized) { SetValue(MathUtil::Lerp(minValue, maxValue, normalized)); }

float Slider::Constrain(float candidate) const {
    // Sorting the ends lets a range with `minValue` above `maxValue` still clamp properly.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = MathUtil::Clamp(candidate, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float candidate, bool notify) {
    const float constrained = Constrain(candidate);
    if (constrained == value) {
        return;
    }
    // Stored before the redraw and the listeners, since both work from the new value.
    value = constrained;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value);
    }
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Track::Span(*fill, direction, 0.0f, normalized);
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Start and end are the same, so the handle marks a point on the track where the fill
        // covers a stretch.
        Track::Span(*handle, direction, normalized, normalized);
    }
}

void Slider::FollowPointer(const PointerEvent& event) {
    const RectTransform* track = ParentRectOf(handleRect.Get());
    if (track == nullptr) {
        track = ParentRectOf(fillRect.Get());
    }
    if (track == nullptr) {
        track = GetComponent<RectTransform>();
    }
    if (const std::optional<float> fraction = PointerFraction(event, track)) {
        // Over a range of 10..20, a fraction of 0.25 asks for 12.5, which becomes 13 with
        // `wholeNumbers`.
        SetNormalizedValue(*fraction);
    }
}

}  // namespace engine
