#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

/// The in-game scene's camera shake: displaces a target by a fresh random offset in the plane
/// every frame for a duration of scaled time, taking the previous offset back first, so the
/// target always comes back exactly to where it was. A new shake replaces a running one. Shakes
/// only while `Setting::instance->isShake` is on. The first living one wins; a later one
/// destroys its own object. Not kept across loads.
class CameraShake : public engine::Component {
public:
    static engine::StrongHandle<CameraShake> instance;

    /// Supplies the default target.
    engine::Handle<engine::Camera> mainCamera;
    /// What is displaced; the camera's object when unset at creation.
    engine::Handle<engine::SceneObject> shakeTarget;
    /// Displace the local position instead of the world position.
    bool useLocalSpace = false;
    float defaultShakeRange = 0.5f;
    /// Scaled seconds.
    float defaultDuration = 0.1f;

    /// A shake routine is running.
    bool IsShaking() const;
    /// `Shake(defaultShakeRange, defaultDuration)`.
    void Shake();
    /// Offsets of up to ±`intensity` on x and y for `duration` scaled seconds; ignored without a
    /// target or while the shake setting is off.
    void Shake(float intensity, float duration);
    /// Ends a running shake; with `snapBack` the target is moved back by the current offset.
    void StopShake(bool snapBack);

    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Routine ShakeCoroutine(float intensity, float duration);
    void TakeBackOffset();
    void Displace(engine::Vector3 offset);

    engine::RoutineHandle runningShake;
    engine::Vector3 lastOffset;
};

}  // namespace game
