#pragma once

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/QuadDraw.h"
#include "engine/render/RectInt.h"

namespace engine {

class Camera;
class Sprite;
class Transform;

/// One frame's mapping from the world to field pixels (top-left origin, y down) through a camera,
/// turned by the camera's rotation as `Camera::WorldToScreenPoint` is.
class CameraView {
public:
    explicit CameraView(const Camera& camera);

    /// Field pixels per world unit at world depth `z`.
    float PixelsPerUnit(float z) const;
    Vector2 ToField(Vector3 world) const;
    /// The object's local-to-world map followed by the view at the object's depth.
    Affine2D ToField(const Transform& transform) const;
    /// The sprite placed by `transform`, mirrored around its pivot by the flips and by a mirroring
    /// transform, as one quad (shear from rotated non-uniform parents is dropped).
    QuadDraw SpriteQuad(const Sprite& sprite, const Transform& transform, bool flipX, bool flipY, Color color) const;
    /// The field pixels a quad touches.
    static RectInt Bounds(const QuadDraw& quad);

private:
    /// The world offset from the eye, turned into the camera's frame.
    Vector2 Seen(Vector2 offset) const { return {cosine * offset.x + sine * offset.y, cosine * offset.y - sine * offset.x}; }
    /// World to field at `scale` pixels per unit.
    Affine2D ViewAt(float scale) const;

    Vector3 eye;
    // Of the camera's rotation.
    float cosine;
    float sine;
    float halfWidth;
    float halfHeight;
    bool orthographic;
    // Pixels per unit for an orthographic camera; at distance 1 for a perspective one.
    float unitScale;
    // The same at every depth.
    Affine2D orthographicView;
};

}  // namespace engine
