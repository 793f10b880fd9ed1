#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// Leaves afterimages of its object while `makeGhost` is on: every `ghostDelay` seconds of scaled
/// time one is taken from the pool `gostName` at the object's position with its facing and its
/// current sprite. Paused while a skill blocks swiping. Also makes the Multislash skill ghosts.
class Ghost : public engine::Component {
public:
    /// Seconds of scaled time between two afterimages.
    float ghostDelay = 0.03f;
    /// Countdown to the next afterimage.
    float ghostDelaySeconds = 0.0f;
    /// Afterimages wanted; switched by the dash.
    bool makeGhost = false;
    /// Pool tag of the afterimage template.
    std::string gostName = "Ghost";

    void OnFirstFrame() override;
    void OnFrame() override;

    /// A "SkillGhost" from the pool half a unit left of `target`, with this object's facing and
    /// sprite; null when the pool could not make one.
    engine::SceneObject* MakeSkillGhost(const engine::Transform& target);

private:
    /// Gives a spawned copy this object's local scale and current sprite.
    void CopyLook(engine::SceneObject& copy) const;
};

}  // namespace game
