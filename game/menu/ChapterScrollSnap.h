#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiComponent.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

/// The chapter carousel: a vertical scroll view whose items (the content's children, item i
/// for chapter i) snap to the viewport's centre. The item nearest the centre grows to
/// `bigScale` and full alpha, the others shrink to `smallScale` and 0.4 alpha; off a drag the
/// content glides to its snap target. A drag's end selects the nearest item's chapter. On the
/// scroll view's object, taking exactly the drags that the scroll view takes.
class ChapterScrollSnap : public engine::UiComponent {
public:
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::RectTransform> content;
    float snapSpeed = 20.0f;
    bool dragging = false;
    /// The content's anchored position it glides to.
    engine::Vector2 targetPos;
    float bigScale = 1.0f;
    float smallScale = 0.4f;

    unsigned PointerInterests() const override;
    bool AcceptsDrag(const engine::PointerEvent& event) const override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    /// The item nearest the viewport's centre (the lower index on a tie), 0 with no items.
    int GetClosestIndex() const;

private:
    /// Waits two frames, so the chapter page has made its selection, then jumps to it.
    engine::Routine InitSnap();
    void SnapToIndex(int index, bool immediate);
    void SnapToClosest();
    void ApplyLiveScaling();
    void ApplyLiveAlpha();
    /// Item i's vertical offset from the viewport's centre, in the viewport's space.
    float OffsetOf(int index) const;
    float Step() const;

    engine::Handle<engine::RectTransform> viewport;
    std::vector<engine::Handle<engine::RectTransform>> items;
    std::vector<engine::Handle<engine::CanvasGroup>> canvasGroups;
};

}  // namespace game
