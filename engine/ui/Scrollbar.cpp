#include "engine/ui/Scrollbar.h"

#include "engine/core/MathUtil.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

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

unsigned Scrollbar::PointerInterests() const { return Selectable::PointerInterests() | PointerInterest::Drag; }

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

void Scrollbar::OnLateFrame() {
    Selectable::OnLateFrame();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (RectTransform* handle = handleRect.Get()) {
        const float start = value * (1.0f - size);
        Track::Span(*handle, direction, start, start + size);
    }
}

void Scrollbar::SetFromPointer(const PointerEvent& event) {
    const RectTransform* handle = handleRect.Get();
    const SceneObject* trackObject = handle != nullptr ? handle->GetObject().Parent() : nullptr;
    const RectTransform* track = trackObject != nullptr ? trackObject->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = Canvas::RootOf(GetObject());
    if (!IsActiveAndEnabled() || !IsInteractable() || track == nullptr || canvas == nullptr || size >= 1.0f) {
        return;
    }
    const float fraction = Track::FractionAt(*track, canvas->ScreenToCanvasPoint(event.position), direction);
    SetValue((fraction - size * 0.5f) / (1.0f - size));
}

}  // namespace engine
