#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TrackControl.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A value in `minValue`..`maxValue` (whole numbers only, if asked) shown as a fill and a handle
/// and set by pressing or dragging along its track (the handle's parent, else the fill's parent,
/// else the slider's own rectangle). Listeners hear every change of the value, from the pointer
/// or from `SetValue`; a set to the current value, and `SetValueWithoutNotify`, call nobody.
class Slider : public TrackControl {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    /// Clamps (and rounds, for whole numbers), then tells the listeners if the value changed.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

protected:
    void FollowPointer(const PointerEvent& event) override;
    void UpdateVisuals() override;

private:
    float Constrain(float candidate) const;
    void Set(float candidate, bool notify);

    float value = 0.0f;
};

}  // namespace engine
