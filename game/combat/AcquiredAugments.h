#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

/// A chosen perk's badge: holding it grows its `info` popup from nothing to 1.05 in `animTime`
/// seconds of real time; letting go shrinks it back from wherever it had grown and hides it.
class AcquiredAugments : public engine::Component {
public:
    /// The info popup; nothing happens without it.
    engine::Handle<engine::SceneObject> info;

    /// Hides the popup at its small scale.
    void OnCreate() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    engine::Routine CloseInfo();
    /// Eases `target`'s scale from `start` to `end` over `time` seconds of real time.
    static engine::Routine Scale(engine::Handle<engine::SceneObject> target, engine::Vector3 start,
                                 engine::Vector3 end, float time);

    engine::RoutineHandle animRoutine;
    engine::Vector3 smallScale{0.0f, 0.0f, 0.0f};
    engine::Vector3 bigScale{1.05f, 1.05f, 1.05f};
    float animTime = 0.15f;
};

}  // namespace game
