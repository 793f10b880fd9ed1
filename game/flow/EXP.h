#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace game {

/// An EXP orb: waits a moment where a fruit died, then flies on a curve to the in-run EXP bar
/// (`GameManager::instance->expSlider`) and rests on it, curving again if the bar moves. Every touch
/// of the bar's trigger (tag "EXPSlider") shows an "EXPEffect"; the first one of a life sends the
/// orb back to the pool "EXP" 1 s later. Only a display: the EXP itself goes through the level bar.
/// Moves in scaled time.
class EXP : public engine::Component {
public:
    /// World units per second, measured along the straight line of a leg.
    float speed = 5.0f;
    /// How far the curve's control point may lie from the straight line.
    float curveStrength = 2.0f;
    /// Bounds of the random wait before the flight, in scaled seconds.
    float minStartDelay = 0.0f;
    float maxStartDelay = 0.5f;

    /// Starts a flight from where it was spawned; throws when there is no EXP bar.
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ChooseControlPoint();
    engine::Routine Cor_Destroy();

    engine::Handle<engine::SceneObject> player;
    engine::Vector3 startPoint;
    engine::Vector3 controlPoint;
    engine::Vector3 endPoint;
    float t = 0.0f;
    float startTime = 0.0f;
    bool useCurve = true;
    // A second touch of the bar within the same life must not return the orb twice.
    bool returning = false;
};

}  // namespace game
