#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TrackControl.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A position 0..1 along a track whose handle covers `size` (0..1) of it; pressing or dragging
/// puts the handle's centre under the pointer. A scroll view it is linked to follows its value
/// and writes its own position back into it. Listeners hear every change made by the pointer or
/// by `SetValue`; `SetValueWithoutNotify` calls nobody.
class Scrollbar : public TrackControl {
public:
    /// The handle; its parent is the track.
    Handle<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// How many times `SetValue` or the pointer has changed the value; a linked scroll view
    /// follows the value when this moves on.
    int ChangeCount() const { return changeCount; }
    float Size() const { return size; }
    void SetSize(float newSize);

protected:
    void FollowPointer(const PointerEvent& event) override;
    void UpdateVisuals() override;

private:

    float value = 0.0f;
    float size = 0.2f;
    int changeCount = 0;
};

}  // namespace engine
