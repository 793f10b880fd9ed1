#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Enemy;

/// The pooled homing knife of the Dagger perks and the KunaiBarrage skill. Enabled at its launch
/// point, it hangs there for a random delay, takes the nearest attackable alive enemy within
/// `searchRadius` (ties to the earlier one in the alive list), flies to it on a curve bent to a
/// random side and then chases it straight, following it as it moves; it drops a target that gets
/// farther than `searchRadius` + `outHysteresis` and looks again. On touching an "Enemy" it deals
/// a sixth of the swipe's attack power, hides and goes back to the pool "Dagger" 0.5 s of scaled
/// time later, hitting every further enemy it touches meanwhile. Without a target it waits.
class Dagger : public engine::Component {
public:
    /// World units per second of scaled time.
    float speed = 5.0f;
    /// Sideways offset of the curve's control point.
    float curveStrength = 2.0f;
    /// Range of the random delay before the flight, seconds of game time.
    float minStartDelay = 0.0f;
    float maxStartDelay = 0.5f;
    /// The visible blade; designer-set.
    engine::Handle<engine::SpriteRenderer> sprite;
    /// Added to the flight angle, degrees.
    float rotationOffsetDeg = 0.0f;
    /// Target search radius, world units.
    float searchRadius = 8.0f;
    bool dropTargetWhenOut = true;
    /// Margin beyond `searchRadius` before a target is dropped.
    float outHysteresis = 0.25f;
    engine::Handle<Enemy> target;
    /// The current curve and the progress along it, 0..1.
    engine::Vector3 startPoint;
    engine::Vector3 controlPoint;
    engine::Vector3 endPoint;
    float t = 0.0f;
    /// Game time at which the flight begins.
    float startTime = 0.0f;
    /// On the curve (true) or chasing in a straight line (false).
    bool useCurve = true;
    /// Smallest distance or squared distance treated as non-zero.
    static constexpr float EPS = 0.0001f;
    /// Position at the start of the frame, for the facing.
    engine::Vector3 prevPos;

    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// The nearest attackable enemy within `searchRadius` becomes the target; false without one.
    bool AcquireTarget(bool logIfMissing);
    void SetControlPointFrom(engine::Vector3 s, engine::Vector3 e);
    static engine::Vector3 Bezier2(engine::Vector3 s, engine::Vector3 c, engine::Vector3 e, float t);
    /// One frame along the curve, or of the chase, over a chord of length `d`.
    void Fly(float d);
    void FaceFlight();
    engine::Routine Cor_Destroy();
};

}  // namespace game
