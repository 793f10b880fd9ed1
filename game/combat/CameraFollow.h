#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game {

/// A smooth follow for an orthographic 2D camera on the same object: after every frame's updates
/// the camera moves towards the target plus an offset (only once the target leaves the dead zone,
/// when that is on) with critically damped smoothing on scaled time, and the view stays inside
/// the world bounds. The depth is always −10.
class CameraFollow : public engine::Component {
public:
    engine::Handle<engine::SceneObject> target;
    engine::Vector2 offset;
    /// Seconds.
    float smoothTime = 0.2f;
    /// Take the bounds from `boundsCollider`'s world box instead of `minBounds`/`maxBounds`.
    bool useBoundsCollider = true;
    engine::Handle<engine::Collider> boundsCollider;
    engine::Vector2 minBounds;
    engine::Vector2 maxBounds;
    bool useDeadZone = false;
    /// Width and height, centred on the camera.
    engine::Vector2 deadZoneSize{2.0f, 2.0f};

    void OnCreate() override;
    void OnLateFrame() override;

private:
    engine::Vector2 Aim(engine::Vector2 desired, engine::Vector3 camera) const;
    void Bounds(engine::Vector2& min, engine::Vector2& max) const;

    engine::Vector3 _vel;
    engine::Handle<engine::Camera> _cam;
};

}  // namespace game
