/*
 * Runs one zoom at a time as a routine in three phases: zoom in, hold while tracking the player,
 * then zoom out towards the position recorded at creation. The position belongs to this object,
 * while the zoom value belongs to `cam` and is its orthographic size or field of view. Both moving
 * phases share LerpZoomAndFollow.
 */
#include "game/combat/CameraZoomToPlayer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

using engine::MathUtil::Clamp;
using engine::MathUtil::Clamp01;
using engine::Vector3;

// Unscaled time lets a zoom play on while the time scale is 0.
float FrameDelta(bool unscaled) {
    return unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

}  // namespace

void CameraZoomToPlayer::OnCreate() {
    if (!cam) {
        cam = engine::Camera::Main(engine::World::Current());
    }
    // Recorded before any zoom has moved the object, since CancelZoom and the zoom-out both rely
    // on it.
    defaultPos = Self().Position();
    if (cam) {
        if (cam->orthographic) {
            defaultOrthoSize = cam->orthographicSize;
        } else {
            defaultFOV = cam->fieldOfView;
        }
    }
}

void CameraZoomToPlayer::ZoomToPlayer(float inDuration, float hold, float outDuration, float orthoZoomFactor,
                                      float perspectiveTargetFOV, bool useUnscaled) {
    if (zoomCo) {
        StopRoutine(zoomCo);
    }
    zoomCo = StartRoutine(
        Cor_ZoomToPlayer(inDuration, hold, outDuration, orthoZoomFactor, perspectiveTargetFOV, useUnscaled));
}

void CameraZoomToPlayer::CancelZoom(bool snapBack) {
    // The routine has to stop before the snap, or its next step would move the camera again.
    if (zoomCo) {
        StopRoutine(zoomCo);
    }
    zoomCo = {};
    if (!snapBack) {
        return;
    }
    if (cam) {
        SetSizeOrFOV(cam->orthographic ? defaultOrthoSize : defaultFOV);
    }
    Self().SetPosition(defaultPos);
}

engine::Routine CameraZoomToPlayer::Cor_ZoomToPlayer(float inDur, float hold, float outDur, float orthoZoomFactor,
                                                     float perspTargetFOV, bool unscaled) {
    if (!player || !cam) {
        co_return;
    }
    const float startSize = SizeOrFOV();
    // Based on the default size, not the current one, so repeated zooms do not compound: size 5
    // with factor 0.5 gives 2.5, and factor 0 is raised to 0.1, giving 0.5. The perspective value
    // is an absolute angle instead.
    const float target = cam->orthographic ? defaultOrthoSize * Clamp(orthoZoomFactor, 0.1f, 2.0f)
                                           : Clamp(perspTargetFOV, 10.0f, 100.0f);
    co_await LerpZoomAndFollow(Self().Position(), target, inDur, unscaled);
    float t = 0.0f;
    while (t < hold) {
        const float dt = FrameDelta(unscaled);
        t += dt;
        // Checked each frame because the player may disappear during the hold; the hold then runs
        // out its time in place.
        if (player) {
            const Vector3 at = Self().Position();
            const Vector3 follow = player->GetTransform().Position() + followOffset;
            Self().SetPosition(at + (follow - at) * FollowFraction(dt));
        }
        co_await engine::NextFrame();
    }
    co_await LerpZoomAndFollow(defaultPos, startSize, outDur, unscaled);
    zoomCo = {};
}

engine::Routine CameraZoomToPlayer::LerpZoomAndFollow(Vector3 targetCamPos, float targetSizeOrFOV, float duration,
                                                      bool unscaled) {
    if (duration <= 0.0f) {
        // Avoids dividing by zero and still runs the loop for a frame, so the zoom is applied.
        duration = 0.0001f;
    }
    const Vector3 pos0 = Self().Position();
    const float z0 = SizeOrFOV();
    float t = 0.0f;
    while (t < duration) {
        const float dt = FrameDelta(unscaled);
        t += dt;
        // The inner clamp handles the last frame's overshoot of `duration`, the outer one an
        // easing curve that leaves 0 to 1.
        const float b = Clamp01(ease(Clamp01(t / duration)));
        // Without a player the follow point is the phase's own goal.
        const Vector3 follow = player ? player->GetTransform().Position() + followOffset : targetCamPos;
        const Vector3 base = pos0 + (targetCamPos - pos0) * b;
        Self().SetPosition(base + (follow - base) * FollowFraction(dt));
        if (cam) {
            SetSizeOrFOV(z0 + (targetSizeOrFOV - z0) * b);
        }
        co_await engine::NextFrame();
    }
}

float CameraZoomToPlayer::FollowFraction(float dt) const {
    // Makes the follow independent of the frame rate: with `followLerp` 0.1, one 1/60 s frame
    // covers 0.1 of the gap, and one 1/30 s frame covers 1 - 0.9² = 0.19, the same as two short
    // ones.
    return Clamp01(1.0f - std::pow(1.0f - followLerp, dt * 60.0f));
}

float CameraZoomToPlayer::SizeOrFOV() const { return cam->orthographic ? cam->orthographicSize : cam->fieldOfView; }

// Dereferences `cam`, so callers check it first.
void CameraZoomToPlayer::SetSizeOrFOV(float value) {
    if (cam->orthographic) {
        cam->orthographicSize = value;
    } else {
        cam->fieldOfView = value;
    }
}

engine::Transform& CameraZoomToPlayer::Self() { return GetObject().GetTransform(); }

}  // namespace game
