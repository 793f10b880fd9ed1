#pragma once

#include <optional>

#include "engine/core/Affine2D.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class SceneObject;

/// The root of a UI tree: a surface of reference pixels scaled to the play field. With the match
/// at 0 the canvas width always equals the reference width, at 1 the height does; values between
/// blend the two scales geometrically. The other side follows the field's aspect, so the canvas
/// covers the field exactly. Canvas space is canvas pixels from the bottom-left corner, y up;
/// screen points are play-field pixels from the bottom-left, y up.
///
/// A canvas places its own transform. With a `worldCamera` it stands `planeDistance` in front of
/// the camera, filling its view, so the world positions of its objects are the world points they
/// are seen over (pickups fly to them, colliders on them meet world objects); without one it is
/// centred on the field and world positions are field pixels. It is drawn over the world either
/// way. Its object needs a `RectTransform` (added at creation when missing), which it sizes to
/// the canvas. A canvas inside another one's tree is drawn as part of that one.
class Canvas : public UiComponent {
public:
    Handle<Camera> worldCamera;
    float planeDistance = 10.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    /// 0: match the width, 1: match the height.
    float matchWidthOrHeight = 0.0f;
    /// Canvases are drawn in increasing order, later ones on top and first to get the pointer.
    int sortingOrder = 0;

    /// Field pixels per canvas pixel for a field of `field` pixels.
    static float ScaleFactorFor(Vector2 field, Vector2 reference, float match);
    /// The root canvas whose tree holds the object, or null.
    static Canvas* RootOf(const SceneObject& object);

    void OnCreate() override;

    /// True when no ancestor of the object has a canvas.
    bool IsRoot() const;
    /// The field the canvas covers, in pixels (540 × 960 until the UI system sets it).
    Vector2 FieldSize() const { return fieldSize; }
    /// Sets the field size and places the canvas for it.
    void SetFieldSize(Vector2 size);
    float ScaleFactor() const;
    /// The canvas's size in canvas pixels.
    Vector2 Size() const;

    Vector2 ScreenToCanvasPoint(Vector2 screen) const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;
    /// World space to canvas space, through the canvas's own placement.
    Affine2D WorldToCanvas() const;
    /// Where a world point is seen on the canvas through `camera`.
    Vector2 WorldToCanvasPoint(const Camera& camera, Vector3 world) const;
    /// The world point `distance` in front of `camera` seen at a canvas point.
    Vector3 CanvasToWorldPoint(const Camera& camera, Vector2 canvasPoint, float distance) const;

    /// Sizes the rect and places the transform for the current field.
    void UpdatePlacement();

private:
    // What `WorldToCanvas` was last worked out from, with the result: every graphic drawn or hit
    // asks for it.
    struct KeptMap {
        Vector2 field;
        Vector2 reference;
        float match = 0.0f;
        Affine2D placement;
        Affine2D worldToCanvas;
    };
    Affine2D ComputeWorldToCanvas() const;

    Vector2 fieldSize{540.0f, 960.0f};
    mutable std::optional<KeptMap> keptMap;
};

}  // namespace engine
