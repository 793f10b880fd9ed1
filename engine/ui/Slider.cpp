#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::NormalizedValue() const { return MathUtil::InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float normalized) { SetValue(MathUtil::Lerp(minValue, maxValue, normalized)); }

unsigned Slider::PointerInterests() const { return Selectable::PointerInterests() | PointerInterest::Drag; }

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

void Slider::OnLateFrame() {
    Selectable::OnLateFrame();
    UpdateVisuals();
}

float Slider::Constrain(float candidate) const {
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
        Track::Span(*handle, direction, normalized, normalized);
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    const RectTransform* track = GetComponent<RectTransform>();
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        const SceneObject* parent = part != nullptr ? part->GetObject().Parent() : nullptr;
        if (parent != nullptr && parent->GetComponent<RectTransform>() != nullptr) {
            track = parent->GetComponent<RectTransform>();
            break;
        }
    }
    const Canvas* canvas = Canvas::RootOf(GetObject());
    if (track == nullptr || canvas == nullptr) {
        return;
    }
    SetNormalizedValue(Track::FractionAt(*track, canvas->ScreenToCanvasPoint(event.position), direction));
}

}  // namespace engine
