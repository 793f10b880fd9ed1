/*
 * Takes a snapshot of a camera and uses it to place points, transforms and sprites on the field
 * with y running down. The constructor reads the camera once, so later changes to the camera need
 * a new view. Sprites go through the affine map of `ToField`, which `SpriteQuad` splits into
 * position, size, rotation and flips; `Bounds` turns such a quad back into the pixel rectangle
 * around it.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
}  // namespace

// `orthographicView` is computed by `ViewAt`, which reads the eye, the sine and cosine and the
// half sizes, so it must stay declared after them in the class. A perspective camera gets one too,
// but `ToField` does not use it.
CameraView::CameraView(const Camera& camera)
    : eye(camera.GetTransform().Position()),
      cosine(std::cos(camera.GetTransform().Rotation() / DegreesPerRadian)),
      sine(std::sin(camera.GetTransform().Rotation() / DegreesPerRadian)),
      halfWidth(camera.PixelWidth() * 0.5f),
      halfHeight(camera.PixelHeight() * 0.5f),
      orthographic(camera.orthographic),
      unitScale(camera.PixelsPerUnit(1.0f)),
      orthographicView(ViewAt(unitScale)) {}

// Perspective scale falls with distance: a `unitScale` of 800 gives 80 pixels per unit ten units
// in front of the eye. A perspective `z` must therefore differ from the eye's.
float CameraView::PixelsPerUnit(float z) const { return orthographic ? unitScale : unitScale / (z - eye.z); }

Vector2 CameraView::ToField(Vector3 world) const {
    const float scale = PixelsPerUnit(world.z);
    const Vector2 seen = Seen({world.x - eye.x, world.y - eye.y});
    return {halfWidth + seen.x * scale, halfHeight - seen.y * scale};
}

Affine2D CameraView::ViewAt(float scale) const {
    // Field = (half size) + (scale, −scale) · turned (world − eye).
    const Vector2 eyeSeen = Seen(eye.XY());
    return {scale * cosine, scale * sine, scale * sine, -scale * cosine, halfWidth - eyeSeen.x * scale,
            halfHeight + eyeSeen.y * scale};
}

Affine2D CameraView::ToField(const Transform& transform) const {
    // A perspective scale depends on depth, so its view is rebuilt for each transform; the whole
    // object is then drawn at the scale of its own depth.
    const Affine2D view = orthographic ? orthographicView : ViewAt(PixelsPerUnit(transform.Depth()));
    return view * transform.LocalToWorld();
}

QuadDraw CameraView::SpriteQuad(const Sprite& sprite, const Transform& transform, bool flipX, bool flipY,
                                Color color) const {
    const Affine2D toField = ToField(transform);
    const Vector2 across = toField.ApplyLinear({1.0f, 0.0f});
    const Vector2 upwards = toField.ApplyLinear({0.0f, 1.0f});
    const float angle = std::atan2(across.y, across.x);
    // Field y runs down, so the quad's unmirrored "up" is its x axis turned a quarter anticlockwise on screen.
    const Vector2 quadUp{std::sin(angle), -std::cos(angle)};
    // The angle follows the x axis alone, so a mirroring transform shows up as a y axis pointing
    // against `quadUp`. With x scaled by -1 and no rotation, `across` points left, the angle is
    // 180 degrees and `quadUp` points down while `upwards` points up. The half turn plus a
    // vertical flip then equals the horizontal mirror wanted.
    const bool mirrored = Vector2::Dot(upwards, quadUp) < 0.0f;
    const bool finalFlipY = flipY != mirrored;

    QuadDraw quad;
    quad.texture = &sprite.GetTexture();
    quad.source = sprite.Rect();
    quad.position = toField.Apply({0.0f, 0.0f});
    const Vector2 size = sprite.Size();
    quad.size = {across.Magnitude() * size.x, upwards.Magnitude() * size.y};
    const Vector2 pivot = sprite.Pivot();
    // The sprite's pivot counts from the bottom and the quad's from the top, so 0.25 becomes 0.75.
    // A vertical flip swaps the ends again and leaves it at 0.25.
    quad.pivot = {flipX ? 1.0f - pivot.x : pivot.x, finalFlipY ? pivot.y : 1.0f - pivot.y};
    quad.rotation = angle * DegreesPerRadian;
    quad.flipX = flipX;
    quad.flipY = finalFlipY;
    quad.color = color;
    return quad;
}

RectInt CameraView::Bounds(const QuadDraw& quad) {
    const float radians = quad.rotation / DegreesPerRadian;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float left = -quad.pivot.x * quad.size.x;
    const float top = -quad.pivot.y * quad.size.y;
    const Vector2 corners[4] = {{left, top}, {left + quad.size.x, top}, {left, top + quad.size.y},
                                {left + quad.size.x, top + quad.size.y}};
    // Starting from the position keeps the pivot point inside the result, even when the pivot lies
    // outside the quad.
    float minX = quad.position.x;
    float maxX = quad.position.x;
    float minY = quad.position.y;
    float maxY = quad.position.y;
    for (const Vector2& corner : corners) {
        const float x = quad.position.x + corner.x * cosine - corner.y * sine;
        const float y = quad.position.y + corner.x * sine + corner.y * cosine;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Rounding outwards keeps partly covered pixels: a span from 8.2 to 12.2 becomes x = 8 and
    // width 13 - 8 = 5.
    const int x = static_cast<int>(std::floor(minX));
    const int y = static_cast<int>(std::floor(minY));
    return {x, y, static_cast<int>(std::ceil(maxX)) - x, static_cast<int>(std::ceil(maxY)) - y};
}

}  // namespace engine
