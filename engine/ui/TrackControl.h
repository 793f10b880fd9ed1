#pragma once

#include <optional>

#include "engine/ui/Selectable.h"
#include "engine/ui/Track.h"

namespace engine {

class RectTransform;

/// Base of the controls set by pressing or dragging along a track (sliders, scrollbars): they
/// answer the press and the drag, follow the pointer while interactable, and redraw their parts
/// after every frame's updates.
class TrackControl : public Selectable {
public:
    TrackDirection direction = TrackDirection::LeftToRight;

    unsigned PointerInterests() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnLateFrame() override;

protected:
    /// Where the pointer lies along `track`, 0..1; none while not interactable or off a canvas.
    std::optional<float> PointerFraction(const PointerEvent& event, const RectTransform* track) const;
    /// The rectangle of the part's parent (a track), or null.
    static const RectTransform* ParentRectOf(const RectTransform* part);
    /// Moves the value to the pointer.
    virtual void FollowPointer(const PointerEvent& event) = 0;
    /// Places the fill and handle for the value.
    virtual void UpdateVisuals() = 0;
};

}  // namespace engine
