#include "game/combat/CameraFollow.h"

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// One axis of the dead zone: the camera stays put while the point is inside its span and
// otherwise moves just far enough to bring the point back to the span's edge.
float DeadZoneAim(float desired, float camera, float size) {
    const float half = size / 2.0f;
    const float low = camera - half;
    if (desired < low) {
        return desired + half;
    }
    if (desired > low + size) {
        return desired - half;
    }
    return camera;
}

// One axis of the clamp; bounds narrower than the view pin the centre on their middle.
float ClampAxis(float value, float low, float high) {
    if (low > high) {
        const float middle = (low + high) / 2.0f;
        low = middle;
        high = middle;
    }
    return engine::MathUtil::Clamp(value, low, high);
}

}  // namespace

void CameraFollow::OnCreate() {
    _cam = GetObject().GetComponent<engine::Camera>();
    if (_cam && !_cam->orthographic) {
        engine::Log::Warning("[CameraFollow2D] 이 컴포넌트는 직교(Orthographic) 카메라 전용입니다. 카메라를 Orthographic으로 설정하세요.");
    }
}

void CameraFollow::OnLateFrame() {
    if (!target) {
        return;
    }
    engine::Transform& self = GetObject().GetTransform();
    const Vector3 at = self.Position();
    const Vector3 targetAt = target->GetTransform().Position();
    const Vector2 aim = Aim(Vector2{targetAt.x + offset.x, targetAt.y + offset.y}, at);
    const Vector3 next = engine::MathUtil::SmoothDamp(at, Vector3{aim.x, aim.y, at.z}, _vel, smoothTime, -1.0f,
                                                      engine::Time::DeltaTime());
    Vector2 min;
    Vector2 max;
    Bounds(min, max);
    const float halfH = _cam ? _cam->orthographicSize : 0.0f;
    const float halfW = _cam ? _cam->orthographicSize * _cam->Aspect() : 0.0f;
    self.SetPosition(Vector3{ClampAxis(next.x, min.x + halfW, max.x - halfW),
                             ClampAxis(next.y, min.y + halfH, max.y - halfH), -10.0f});
}

Vector2 CameraFollow::Aim(Vector2 desired, Vector3 camera) const {
    if (!useDeadZone) {
        return desired;
    }
    return Vector2{DeadZoneAim(desired.x, camera.x, deadZoneSize.x), DeadZoneAim(desired.y, camera.y, deadZoneSize.y)};
}

void CameraFollow::Bounds(Vector2& min, Vector2& max) const {
    if (useBoundsCollider && boundsCollider && boundsCollider->WorldBounds(min, max)) {
        return;
    }
    min = minBounds;
    max = maxBounds;
}

}  // namespace game
