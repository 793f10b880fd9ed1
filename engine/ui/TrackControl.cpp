/*
 * Sends both presses and drags to the derived control's `FollowPointer`, and calls its
 * `UpdateVisuals` late in the frame. `PointerFraction` is the shared step from a screen position
 * through canvas space to a fraction of the track.
 */
#include "engine/ui/TrackControl.h"

#include "engine/core/PointerEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

unsigned TrackControl::PointerInterests() const { return Selectable::PointerInterests() | PointerInterest::Drag; }

void TrackControl::OnPointerDown(const PointerEvent& event) {
    // The base reacts to the press first; then the value moves at once, without waiting for a
    // drag.
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void TrackControl::OnDrag(const PointerEvent& event) { FollowPointer(event); }

void TrackControl::OnLateFrame() {
    Selectable::OnLateFrame();
    UpdateVisuals();
}

const RectTransform* TrackControl::ParentRectOf(const RectTransform* part) {
    const SceneObject* parent = part != nullptr ? part->GetObject().Parent() : nullptr;
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

std::optional<float> TrackControl::PointerFraction(const PointerEvent& event, const RectTransform* track) const {
    const Canvas* canvas = Canvas::RootOf(GetObject());
    // The callbacks forward events unchecked, so a disabled control is stopped here; a null track,
    // as `ParentRectOf` returns for a part without a parent, also gives none.
    if (!IsActiveAndEnabled() || !IsInteractable() || track == nullptr || canvas == nullptr) {
        return std::nullopt;
    }
    return Track::FractionAt(*track, canvas->ScreenToCanvasPoint(event.position), direction);
}

}  // namespace engine
