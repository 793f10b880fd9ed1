/*
 * Moves a content rectangle within a view from three sources: pointer drags, linked scrollbars and
 * a glide after release. Bounds, offsets and moves are worked out in the view's local space, and
 * `MoveContent` turns a move into a new anchored position. Beginning a drag records the pointer
 * and the content's lower corner; later drag events place the content from that pair.
 * `OnLateFrame` then takes scrollbar changes, glides if no drag is on, measures velocity, writes
 * the bars and tells listeners, in that order. `velocity` links the two halves: measured during a
 * drag, spent by `Glide` after it.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VectorAxis.h"

namespace engine {
namespace {

// How far content pulled `overStretch` past an edge is shown past it: less and less the further.
float RubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result nears `viewSize` but stays below it. With a view of 100, a pull of 100 shows
    // about 35 and a pull of 1000 about 85.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * MathUtil::Sign(overStretch);
}

}  // namespace

const RectTransform* ScrollView::View() const {
    const RectTransform* view = viewport.Get();
    // Null only when the viewport is unset and this object has no rectangle either, so callers
    // test for it.
    return view != nullptr ? view : GetComponent<RectTransform>();
}

Rect ScrollView::ContentBounds() const {
    const RectTransform* box = content.Get();
    const RectTransform* view = View();
    if (box == nullptr || view == nullptr) {
        return {};
    }
    const Affine2D map = view->GetTransform().WorldToLocal() * box->GetTransform().LocalToWorld();
    const Rect local = box->LocalRect();
    Vector2 min = map.Apply(local.Min());
    Vector2 max = min;
    // All four corners are mapped, since under rotation any of them can be the outermost; the
    // result is the axis-aligned box around them.
    for (const Vector2 corner : {local.Max(), Vector2{local.x, local.y + local.height}, Vector2{local.x + local.width, local.y}}) {
        const Vector2 p = map.Apply(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::FromMinMax(min, max);
}

Vector2 ScrollView::Offset(const Rect& bounds) const {
    Vector2 offset;
    const RectTransform* view = View();
    const RectTransform* box = content.Get();
    // A zero offset means "within the edges", so unrestricted content is neither held back nor
    // sprung back by the callers.
    if (movementType == MovementType::Unrestricted || view == nullptr || box == nullptr) {
        return offset;
    }
    const Rect viewRect = view->LocalRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) {
            continue;
        }
        float min = AxisOf(bounds.Min(), axis);
        float max = AxisOf(bounds.Max(), axis);
        // Content smaller than the view keeps its place by its pivot: the view's size is
        // spread around it before the edges are compared.
        const float spare = AxisOf(viewRect.Size(), axis) - AxisOf(bounds.Size(), axis);
        // Example: view 0..100, content 10..50, pivot 0.5. The spare 60 widens it to -20..80, the
        // offset is 20, and the content settles centred at 30..70.
        if (spare > 0.0f) {
            min -= spare * AxisOf(box->Pivot(), axis);
            max += spare * (1.0f - AxisOf(box->Pivot(), axis));
        }
        // From here the span is at least as long as the view, so a gap can open at one end only. A
        // gap at the low end gives a negative move, one at the high end a positive move.
        if (min > AxisOf(viewRect.Min(), axis)) {
            AxisOf(offset, axis) = AxisOf(viewRect.Min(), axis) - min;
        } else if (max < AxisOf(viewRect.Max(), axis)) {
            AxisOf(offset, axis) = AxisOf(viewRect.Max(), axis) - max;
        }
    }
    return offset;
}

void ScrollView::MoveContent(Vector2 delta) {
    RectTransform* box = content.Get();
    const RectTransform* view = View();
    if (box == nullptr || view == nullptr || delta == Vector2{}) {
        return;
    }
    // A delta is a direction, not a point, so only the linear part of each matrix applies. It goes
    // from view to world to the parent's space, where the anchored position is changed.
    const Vector2 world = view->GetTransform().LocalToWorld().ApplyLinear(delta);
    const Transform* parent = box->GetTransform().Parent();
    const Vector2 local = parent != nullptr ? parent->WorldToLocal().ApplyLinear(world) : world;
    box->SetAnchoredPosition(box->AnchoredPosition() + local);
}

bool ScrollView::PointerInView(Vector2 screen, Vector2& local) const {
    const RectTransform* view = View();
    const Canvas* canvas = Canvas::RootOf(GetObject());
    if (view == nullptr || canvas == nullptr) {
        return false;
    }
    // True means the point could be converted, not that it lies inside the view: a drag may go on
    // beyond the view's edges.
    local = view->ToCanvas().Inverse().Apply(canvas->ScreenToCanvasPoint(screen));
    return true;
}

Vector2 ScrollView::NormalizedPosition() const {
    const RectTransform* view = View();
    if (view == nullptr || content.Get() == nullptr) {
        return {};
    }
    const Rect bounds = ContentBounds();
    const Rect viewRect = view->LocalRect();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(viewRect.Size(), axis);
        // Content 300 long in a view of 100 hides 200; with its low edge 50 below the view's, the
        // position is 50 / 200 = 0.25. Content that fits stays at 0, which also avoids dividing by
        // zero.
        if (hidden > 0.0f) {
            AxisOf(position, axis) = (AxisOf(viewRect.Min(), axis) - AxisOf(bounds.Min(), axis)) / hidden;
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetAxisPosition(0, position.x);
    SetAxisPosition(1, position.y);
}

void ScrollView::SetAxisPosition(int axis, float position) {
    const RectTransform* view = View();
    if (view == nullptr || content.Get() == nullptr) {
        return;
    }
    const Rect bounds = ContentBounds();
    const Rect viewRect = view->LocalRect();
    const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(viewRect.Size(), axis);
    if (hidden <= 0.0f) {
        return;
    }
    Vector2 delta;
    // The inverse of `NormalizedPosition`: 0.25 of a hidden 200 puts the low edge 50 below the
    // view's. `position` is not clamped here, so values outside 0..1 move the content past an
    // edge.
    AxisOf(delta, axis) = AxisOf(viewRect.Min(), axis) - position * hidden - AxisOf(bounds.Min(), axis);
    MoveContent(delta);
}

unsigned ScrollView::PointerInterests() const { return PointerInterest::Drag; }

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vector2 moved = event.position - event.pressPosition;
    const bool leansHorizontal = std::abs(moved.x) > std::abs(moved.y);
    if (horizontal && vertical) {
        return true;
    }
    // An exact diagonal does not count as horizontal, so a vertical-only view takes it.
    if (horizontal) {
        return leansHorizontal;
    }
    return vertical && !leansHorizontal;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The drag is measured from the press, so the content stays under the finger from the start.
    if (!IsActiveAndEnabled() || content.Get() == nullptr || !PointerInView(event.pressPosition, dragStartPointer)) {
        return;
    }
    dragging = true;
    // Taking hold of gliding content stops it; velocity is then built up afresh from the drag.
    velocity = {};
    dragStartMin = ContentBounds().Min();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Vector2 pointer;
    if (!dragging || !PointerInView(event.position, pointer)) {
        return;
    }
    const RectTransform* view = View();
    const Rect bounds = ContentBounds();
    Vector2 target = bounds.Min();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) {
            // Placed from the start of the drag, not from the last event, so resistance at an edge
            // does not pile up. Start corner -50, press at 20, pointer now at 35: the corner goes
            // to -35.
            AxisOf(target, axis) = AxisOf(dragStartMin, axis) + AxisOf(pointer, axis) - AxisOf(dragStartPointer, axis);
        }
    }
    const Vector2 offset = Offset({target.x, target.y, bounds.width, bounds.height});
    for (int axis = 0; axis < 2; ++axis) {
        if (AxisOf(offset, axis) == 0.0f) {
            continue;
        }
        if (movementType == MovementType::Elastic) {
            // Adding the offset lands on the edge, then the resisted part of the pull is put back.
            // Pulled 100 past the edge of a view 100 long, the content shows about 35 past it.
            AxisOf(target, axis) += AxisOf(offset, axis) + RubberBand(-AxisOf(offset, axis), AxisOf(view->LocalRect().Size(), axis));
        } else {
            AxisOf(target, axis) += AxisOf(offset, axis);
        }
    }
    MoveContent(target - bounds.Min());
}

// `velocity` is kept, since `Glide` carries on from it in the next late frame.
void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging = false; }

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollView::OnLateFrame() {
    if (content.Get() == nullptr || View() == nullptr) {
        return;
    }
    const float deltaTime = Time::UnscaledDeltaTime();
    // Must come before `WriteScrollbars`, which would overwrite a value just set on a bar before
    // the content had followed it.
    FollowScrollbars();
    if (!dragging) {
        Glide(deltaTime);
    }
    const Vector2 min = ContentBounds().Min();
    if (dragging && inertia && hasPrevious && deltaTime > 0.0f) {
        const Vector2 frameVelocity = (min - previousMin) / deltaTime;
        // Blends towards this frame's speed to smooth out uneven pointer movement: at 0.02 seconds
        // a frame, the new speed counts for a fifth.
        velocity = Vector2::Lerp(velocity, frameVelocity, deltaTime * 10.0f);
    }
    WriteScrollbars();
    // The first frame only records a position, so listeners hear nothing until there is one to
    // compare with. Only the lower corner is compared.
    const bool moved = hasPrevious && min != previousMin;
    previousMin = min;
    hasPrevious = true;
    if (moved) {
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollView::Glide(float deltaTime) {
    const Rect bounds = ContentBounds();
    const Vector2 offset = Offset(bounds);
    if (offset == Vector2{} && velocity == Vector2{}) {
        return;
    }
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
        // A reference into `velocity`, so each change below is kept for the next frame.
        float& speed = AxisOf(velocity, axis);
        if (!Scrolls(axis)) {
            speed = 0.0f;
            continue;
        }
        // Springing back comes before inertia and does not depend on it: content past an edge
        // returns even with `inertia` off.
        if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
            const float position = AxisOf(bounds.Min(), axis);
            const float settled = MathUtil::SmoothDamp(position, position + AxisOf(offset, axis), speed, elasticity, -1.0f, deltaTime);
            if (std::abs(speed) < 1.0f) {
                speed = 0.0f;
            }
            AxisOf(move, axis) = settled - position;
        } else if (inertia) {
            // The power makes the slowing independent of frame rate: at a rate of 0.135, a speed
            // of 1000 is 135 after one second, however many frames that took. The cut-off below
            // ends the endless tail.
            speed *= std::pow(decelerationRate, deltaTime);
            if (std::abs(speed) < 1.0f) {
                speed = 0.0f;
            }
            AxisOf(move, axis) = speed * deltaTime;
        } else {
            speed = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) {
        // The edges are checked after the step, so a glide that would overshoot ends on the edge
        // within the same frame.
        move += Offset({bounds.x + move.x, bounds.y + move.y, bounds.width, bounds.height});
    }
    MoveContent(move);
}

void ScrollView::FollowScrollbars() {
    const Scrollbar* const bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        // The count tells a change made by the user or by `SetValue` from this view's own writes,
        // which go through `SetValueWithoutNotify` and leave it alone.
        if (bars[axis] != nullptr && bars[axis]->ChangeCount() != seenBarChanges[axis]) {
            seenBarChanges[axis] = bars[axis]->ChangeCount();
            SetAxisPosition(axis, bars[axis]->Value());
            // Otherwise an earlier glide would carry the content away from where the bar put it.
            AxisOf(velocity, axis) = 0.0f;
        }
    }
}

void ScrollView::WriteScrollbars() {
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    const Rect bounds = ContentBounds();
    // `View()` is used untested because `OnLateFrame` has already returned if it is null.
    const Rect viewRect = View()->LocalRect();
    const Vector2 position = NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (bars[axis] == nullptr) {
            continue;
        }
        const float length = AxisOf(bounds.Size(), axis);
        // The handle covers the visible share: a view of 100 over content of 400 gives 0.25, and
        // content without length fills the bar.
        bars[axis]->SetSize(length > 0.0f ? MathUtil::Clamp01(AxisOf(viewRect.Size(), axis) / length) : 1.0f);
        bars[axis]->SetValueWithoutNotify(AxisOf(position, axis));
    }
}

}  // namespace engine
