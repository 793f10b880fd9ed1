#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

/// A dramatic close-up: zooms in on the player while moving towards them, holds while following
/// them, then zooms and moves back to the resting framing, on an eased curve, in scaled or real
/// time. Nothing in the game starts one; controls, animation events and tools do. The camera
/// shake rides on top of it.
class CameraZoomToPlayer : public engine::Component {
public:
    /// Maps normalised time to progress.
    using EaseCurve = float (*)(float);

    /// What to zoom onto.
    engine::Handle<engine::SceneObject> player;
    /// Whose size or field of view changes; the main camera when unset at creation.
    engine::Handle<engine::Camera> cam;
    /// Where the camera sits relative to the player while following.
    engine::Vector3 followOffset{0.0f, 0.0f, -10.0f};
    /// Fraction of the way to the follow point per frame at 60 frames per second.
    float followLerp = 0.2f;
    /// Resting sizes; taken from the camera at creation.
    float defaultOrthoSize = 5.0f;
    float defaultFOV = 60.0f;
    /// Resting position of this object; its position at creation.
    engine::Vector3 defaultPos;
    EaseCurve ease = engine::MathUtil::EaseInOut;

    /// Stops a running zoom and starts a new one from the current framing. Durations in seconds
    /// of real time when `useUnscaled`, else of scaled time; the orthographic size goes to
    /// `defaultOrthoSize` × `orthoZoomFactor` (0.1..2), a perspective view to
    /// `perspectiveTargetFOV` degrees (10..100).
    void ZoomToPlayer(float inDuration, float hold, float outDuration, float orthoZoomFactor,
                      float perspectiveTargetFOV, bool useUnscaled);
    /// Stops a running zoom where it is; with `snapBack` the resting framing comes back at once.
    void CancelZoom(bool snapBack);
    /// A zoom is under way.
    bool IsZooming() const { return zoomCo.IsRunning(); }

    void OnCreate() override;

private:
    engine::Routine Cor_ZoomToPlayer(float inDur, float hold, float outDur, float orthoZoomFactor,
                                     float perspTargetFOV, bool unscaled);
    engine::Routine LerpZoomAndFollow(engine::Vector3 targetCamPos, float targetSizeOrFOV, float duration,
                                      bool unscaled);
    /// The follow fraction of a frame of `dt` seconds, the same at any frame rate.
    float FollowFraction(float dt) const;
    float SizeOrFOV() const;
    void SetSizeOrFOV(float value);
    engine::Transform& Self();

    engine::RoutineHandle zoomCo;
};

}  // namespace game
