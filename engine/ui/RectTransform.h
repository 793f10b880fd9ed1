#pragma once

#include <array>

#include "engine/core/Affine2D.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutRecord.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// The rectangle a UI object covers, laid out in its parent's rectangle. The anchors (0..1 of
/// the parent's width and height from its bottom-left) give a reference area; `sizeDelta` is
/// what the rectangle is larger than that area, `anchoredPosition` is the pivot's offset from
/// the reference point (the anchors' area at the pivot's fraction), and `pivot` (0..1 of the
/// rectangle from its bottom-left) is the point the object's transform sits on. Units are canvas
/// pixels. Scale and rotation are the object's transform's own.
///
/// The rectangle writes the transform's local position, so world positions of UI objects are
/// real; a move made through the transform (a new position, a new parent that keeps the world
/// place) is taken into `anchoredPosition` at the next layout.
class RectTransform : public UiComponent {
public:
    /// Where a rectangle lands in its parent's: the pivot's position in the parent's space
    /// (origin at the parent's pivot) and its size.
    struct Placement {
        Vector2 pivotPosition;
        Vector2 size;
    };
    /// The layout rule on its own; `parentRect` is in the parent's space.
    static Placement Place(const Rect& parentRect, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 anchoredPosition, Vector2 sizeDelta);

    void OnCreate() override;

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    /// Sets every layout value at once.
    void SetLayout(Vector2 newAnchorMin, Vector2 newAnchorMax, Vector2 newPivot, Vector2 newAnchoredPosition,
                   Vector2 newSizeDelta);
    /// Stretches over the whole parent (anchors 0..1, no size delta, no offset).
    void StretchToParent();

    /// The rectangle in its own space, the pivot at the origin.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    /// Own space to canvas space (canvas pixels from the canvas's bottom-left, y up), through
    /// the transforms' scales and rotations.
    Affine2D ToCanvas() const;
    /// Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> CanvasCorners() const;
    /// The bounds of the corners in canvas space.
    Rect CanvasRect() const;
    /// True when the canvas point lies in the rectangle.
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;

    /// Takes over moves made through the transform, then writes the local positions of this
    /// rectangle and of the rectangles below it.
    void Apply();
    /// `Apply`, unless nothing it reads has changed since the last time this ran (see
    /// `LayoutRecord`); with the world's caches off it always lays out. For a root canvas's
    /// rectangle, laid out every frame.
    void ApplyUnlessUnchanged();
    /// True when the transform was moved since this rectangle last wrote its position, a move
    /// the next layout takes into `anchoredPosition`.
    bool WasMovedSinceLaidOut() const;

private:
    Rect ParentRect() const;
    /// The rectangle in its own space within `parentRect`, its parent's.
    Rect RectWithin(const Rect& parentRect) const;
    /// `Apply` with the parent's rectangle known; adds each rectangle placed to `record` if any.
    void ApplyWithin(const Rect& parentRect, LayoutRecord* record);
    // A root canvas places its own transform.
    bool IsDrivenByCanvas() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 written;
    bool hasWritten = false;
    // Of the last `ApplyUnlessUnchanged`.
    LayoutRecord layoutRecord;
};

}  // namespace engine
