/*
 * Picks the camera a world is seen through and converts between world positions and play-field
 * pixels. Both conversions take their scale from `PixelsPerUnit` and turn by opposite angles, so
 * `ScreenToWorldPoint` undoes `WorldToScreenPoint` when it is given the z that one returned. The
 * field size is the renderer's, or the fixed default in a world with no render system.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::Main(const World& world) {
    auto* system = world.GetSystem<RenderSystem>();
    return system != nullptr ? system->MainCamera() : FindMain(world);
}

Camera* Camera::FindMain(const World& world) {
    for (SceneObject* object : world.FindObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->IsEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

int Camera::PixelWidth() const {
    const auto* system = GetWorld().GetSystem<RenderSystem>();
    return system != nullptr ? system->GetRenderer().Width() : DefaultFieldWidth;
}

int Camera::PixelHeight() const {
    const auto* system = GetWorld().GetSystem<RenderSystem>();
    return system != nullptr ? system->GetRenderer().Height() : DefaultFieldHeight;
}

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

// With a 960-pixel field, an orthographic size of 5 gives 960 / 10 = 96 pixels per unit at every
// distance. A perspective view of 60 degrees gives about 83 at distance 10 and half that at 20, so
// there `distance` must not be zero.
float Camera::PixelsPerUnit(float distance) const {
    if (orthographic) {
        return PixelHeight() / (2.0f * orthographicSize);
    }
    const float halfAngle = fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
    return PixelHeight() / (2.0f * distance * std::tan(halfAngle));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform().Position();
    const float distance = world.z - eye.z;
    const float scale = PixelsPerUnit(distance);
    const Vector2 seen = MathUtil::Rotate({world.x - eye.x, world.y - eye.y}, -GetTransform().Rotation());
    return {PixelWidth() * 0.5f + seen.x * scale, PixelHeight() * 0.5f + seen.y * scale, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform().Position();
    const float scale = PixelsPerUnit(screen.z);
    // Centre and scale are undone before the turn, the reverse of the order in
    // `WorldToScreenPoint`.
    const Vector2 seen{(screen.x - PixelWidth() * 0.5f) / scale, (screen.y - PixelHeight() * 0.5f) / scale};
    const Vector2 offset = MathUtil::Rotate(seen, GetTransform().Rotation());
    return {eye.x + offset.x, eye.y + offset.y, eye.z + screen.z};
}

}  // namespace engine
