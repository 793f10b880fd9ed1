/*
 * Keeps a root canvas filling the field and converts points between screen, canvas and world
 * space. The scale factor, derived from the field size, the reference resolution and the match
 * value, drives both the placement and the conversions. Creation and each change of field size end
 * in the placement step, which writes the transform and the layout rectangle only where a value
 * differs. The world-to-canvas map is computed on demand and kept until one of its inputs changes.
 */
#include "engine/ui/Canvas.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Bit for bit: a value is left be only where setting it would store the same.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(Vector2 a, Vector2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }
bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameBits(const Affine2D& a, const Affine2D& b) {
    return SameBits(a.a, b.a) && SameBits(a.b, b.b) && SameBits(a.c, b.c) && SameBits(a.d, b.d) && SameBits(a.tx, b.tx) &&
           SameBits(a.ty, b.ty);
}

}  // namespace

// Blends the two ratios in log space, so doubling one axis and halving the other cancel out at
// match 0.5. A field twice the reference width at equal height has logs 1 and 0, giving 2^0.5,
// about 1.41. Match 0 follows width alone, 1 height alone.
float Canvas::ScaleFactorFor(Vector2 field, Vector2 reference, float match) {
    // A size of zero or less would break the division or the logarithm, so the scale falls back to
    // 1, which also keeps later divisions by it valid.
    if (reference.x <= 0.0f || reference.y <= 0.0f || field.x <= 0.0f || field.y <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = std::log2(field.x / reference.x);
    const float byHeight = std::log2(field.y / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
        if (auto* canvas = current->GetComponent<Canvas>()) {
            // The walk goes on to the top, overwriting the result, so the outermost canvas wins.
            root = canvas;
        }
    }
    return root;
}

void Canvas::OnCreate() {
    if (GetComponent<RectTransform>() == nullptr) {
        GetObject().AddComponent<RectTransform>();
    }
    UpdatePlacement();
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = GetObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::SetFieldSize(Vector2 size) {
    fieldSize = size;
    UpdatePlacement();
}

float Canvas::ScaleFactor() const { return ScaleFactorFor(fieldSize, referenceResolution, matchWidthOrHeight); }

Vector2 Canvas::Size() const { return fieldSize / ScaleFactor(); }

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const { return screen / ScaleFactor(); }

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const { return canvasPoint * ScaleFactor(); }

Affine2D Canvas::WorldToCanvas() const {
    if (!GetWorld().CachesEnabled()) {
        return ComputeWorldToCanvas();
    }
    const Affine2D& placement = GetTransform().LocalToWorld();
    // The key holds every input of the computation: three for the size and the canvas's own
    // placement for the inverse transform. A new input to ComputeWorldToCanvas must be added here
    // too, or stale maps are returned.
    if (!keptMap || !SameBits(keptMap->field, fieldSize) || !SameBits(keptMap->reference, referenceResolution) ||
        !SameBits(keptMap->match, matchWidthOrHeight) || !SameBits(keptMap->placement, placement)) {
        keptMap = KeptMap{fieldSize, referenceResolution, matchWidthOrHeight, placement, ComputeWorldToCanvas()};
    }
    return keptMap->worldToCanvas;
}

Affine2D Canvas::ComputeWorldToCanvas() const {
    const Vector2 half = Size() * 0.5f;
    // Local space has its origin at the canvas centre; adding half the size moves it to a corner.
    // On a 960x540 canvas the centre maps to (480, 270).
    return Affine2D::FromTRS(half, 0.0f, Vector2::One()) * GetTransform().WorldToLocal();
}

Vector2 Canvas::WorldToCanvasPoint(const Camera& camera, Vector3 world) const {
    return ScreenToCanvasPoint(camera.WorldToScreenPoint(world).XY());
}

Vector3 Canvas::CanvasToWorldPoint(const Camera& camera, Vector2 canvasPoint, float distance) const {
    const Vector2 screen = CanvasToScreenPoint(canvasPoint);
    return camera.ScreenToWorldPoint({screen.x, screen.y, distance});
}

void Canvas::UpdatePlacement() {
    // A nested canvas keeps the placement it was given; only the root is fitted to the field.
    if (!IsRoot()) {
        return;
    }
    float scale = ScaleFactor();
    Transform& transform = GetTransform();
    Vector3 position;
    if (const Camera* camera = worldCamera.Get()) {
        const Vector3 eye = camera->GetTransform().Position();
        // The scale factor is in pixels per canvas unit; dividing by the camera's pixels per world
        // unit at the plane's depth makes it world units. A factor of 2 at 100 pixels per unit
        // gives 0.02.
        scale /= camera->PixelsPerUnit(planeDistance);
        position = {eye.x, eye.y, eye.z + planeDistance};
    } else {
        // Without a camera one world unit is one field pixel, so the canvas centre sits mid-field
        // and its depth is kept.
        position = {fieldSize.x * 0.5f, fieldSize.y * 0.5f, transform.Position().z};
    }
    // Placing the canvas again marks everything on it as moved, every frame, so a placement it
    // holds already is left be. Under a parent the world position is turned into a local one,
    // which may round otherwise, so there it is set as before.
    if (transform.Parent() != nullptr || !SameBits(transform.LocalPosition(), position)) {
        transform.SetPosition(position);
    }
    if (!SameBits(transform.LocalRotation(), 0.0f)) {
        transform.SetLocalRotation(0.0f);
    }
    const Vector3 scaled{scale, scale, 1.0f};
    if (!SameBits(transform.LocalScale(), scaled)) {
        transform.SetLocalScale(scaled);
    }
    auto* rect = GetComponent<RectTransform>();
    const Vector2 centre{0.5f, 0.5f};
    // Pivot and anchors are held at the centre to match the position set above, which is that of
    // the canvas's middle. The size is in canvas units, since the transform's scale already
    // enlarges it.
    if (rect != nullptr && (rect->SizeDelta() != Size() || rect->Pivot() != centre || rect->AnchorMin() != centre ||
                            rect->AnchorMax() != centre)) {
        rect->SetLayout(centre, centre, centre, {}, Size());
    }
}

}  // namespace engine
