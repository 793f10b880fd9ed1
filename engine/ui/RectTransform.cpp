/*
 * Computes rectangles from anchors, pivot and offsets, and writes the resulting positions to the
 * transforms. Each setter stores its value and lays out this rectangle and those below it at once,
 * through `ApplyWithin`. That walk compares each transform with the position last written, in
 * `written`, to find moves made from outside and take them into `anchoredPosition`. Sizes are
 * never stored: they are worked out from the parents whenever asked for.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform::Placement RectTransform::Place(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax,
                                              Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    const Vector2 low{parentRect.x + anchorMin.x * parentRect.width, parentRect.y + anchorMin.y * parentRect.height};
    const Vector2 high{parentRect.x + anchorMax.x * parentRect.width, parentRect.y + anchorMax.y * parentRect.height};
    // For a parent of 200 by 100 pivoted at its centre, anchors 0..1 give low (-100, -50) and high
    // (100, 50). A pivot of 0.5 puts the reference at (0, 0), and a size delta of (-20, -20) makes
    // the size 180 by 80.
    const Vector2 reference{low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
    return {reference + anchoredPosition, high - low + sizeDelta};
}

void RectTransform::OnCreate() { Apply(); }

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin = value;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax = value;
    Apply();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    if (hasWritten && !IsDrivenByCanvas()) {
        // A move made through the transform just before is replaced, not added.
        written = GetTransform().LocalPosition().XY();
    }
    anchoredPosition = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Apply();
}

void RectTransform::SetLayout(Vector2 newAnchorMin, Vector2 newAnchorMax, Vector2 newPivot,
                              Vector2 newAnchoredPosition, Vector2 newSizeDelta) {
    anchorMin = newAnchorMin;
    anchorMax = newAnchorMax;
    pivot = newPivot;
    sizeDelta = newSizeDelta;
    // Goes last and through the setter, so the tree is laid out once, with all values in place,
    // and a pending move of the transform is dropped.
    SetAnchoredPosition(newAnchoredPosition);
}

void RectTransform::StretchToParent() { SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, pivot, {}, {}); }

Rect RectTransform::LocalRect() const { return RectWithin(ParentRect()); }

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 size = Place(parentRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta).size;
    // A pivot of (0.5, 0) and a size of 100 by 40 give x -50 and y 0.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Each parent asks its own parent in turn, up to the first object without a rectangle. That one
// counts as empty at the origin, where anchors have no effect: the size is then `sizeDelta` and
// the position `anchoredPosition`.
Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetObject().Parent();
    const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect != nullptr ? parentRect->LocalRect() : Rect{};
}

Affine2D RectTransform::ToCanvas() const {
    const Canvas* canvas = Canvas::RootOf(GetObject());
    const Affine2D toWorld = GetTransform().LocalToWorld();
    if (canvas == nullptr) {
        return toWorld;
    }
    return canvas->WorldToCanvas() * toWorld;
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
    const Rect local = LocalRect();
    const Affine2D map = ToCanvas();
    return {map.Apply(local.Min()), map.Apply({local.x, local.y + local.height}), map.Apply(local.Max()),
            map.Apply({local.x + local.width, local.y})};
}

// All four corners are needed, since under a rotation any of them may be the outermost.
Rect RectTransform::CanvasRect() const {
    const std::array<Vector2, 4> corners = CanvasCorners();
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::FromMinMax(min, max);
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    // The point is brought into the rectangle's own space, so a rotated rectangle is tested by its
    // true shape and not by its bounds.
    return LocalRect().Contains(ToCanvas().Inverse().Apply(canvasPoint));
}

bool RectTransform::IsDrivenByCanvas() const {
    const Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas is not a root, so its rectangle is placed like any other.
    return canvas != nullptr && canvas->IsRoot();
}

bool RectTransform::WasMovedSinceLaidOut() const {
    return hasWritten && GetTransform().LocalPosition().XY() != written;
}

void RectTransform::ApplyWithin(const Rect& parentRect, LayoutRecord* record) {
    if (!IsDrivenByCanvas()) {
        Transform& transform = GetTransform();
        const Vector3 local = transform.LocalPosition();
        if (WasMovedSinceLaidOut()) {
            // If (10, 0) was written and the transform now stands at (25, 0), the offset grows by
            // 15, and the placement below then keeps the object where it was moved.
            anchoredPosition += local.XY() - written;
        }
        const Vector2 position = Place(parentRect, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta).pivotPosition;
        // Written only when it moves, so that the placements below stay kept.
        if (position != local.XY()) {
            transform.SetLocalPosition({position.x, position.y, local.z});
        }
        // Must follow every placement, or the next layout would take this rectangle's own change
        // for an outside move and add it again.
        written = position;
        hasWritten = true;
        if (record != nullptr) {
            record->Add(*this);
        }
    }
    // Handed down to the children, which spares each of them the walk up through `ParentRect`.
    const Rect own = RectWithin(parentRect);
    for (const auto& child : GetObject().Children()) {
        // A child without a rectangle ends the walk on its branch.
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->ApplyWithin(own, record);
        }
    }
}

void RectTransform::Apply() { ApplyWithin(ParentRect(), nullptr); }

void RectTransform::ApplyUnlessUnchanged() {
    if (!GetWorld().CachesEnabled()) {
        // A record from before the caches went off must not be believed once they are on again.
        layoutRecord.Forget();
        Apply();
        return;
    }
    if (layoutRecord.StillHolds(GetObject())) {
        return;
    }
    // Begins before the walk, because it empties the list that the walk fills.
    layoutRecord.Begin(GetObject());
    ApplyWithin(ParentRect(), &layoutRecord);
}

}  // namespace engine
