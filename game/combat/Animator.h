#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A small pose player in place of an animation controller: a trigger shows its pose's sprite on
/// the object's sprite renderer for the pose's time of scaled time, then the sprite the renderer
/// had at creation comes back and `onPoseEnd`, if set, is called (the pose's impact frame). A
/// trigger without a pose is accepted and only remembered.
class Animator : public engine::Component {
public:
    struct Pose {
        int trigger = 0;
        std::shared_ptr<const engine::Sprite> sprite;
        /// Seconds of scaled time the pose stays up.
        float seconds = 0.25f;
    };

    /// Designer-set poses; the first one of a trigger wins.
    std::vector<Pose> poses;
    /// A trigger fired at every enable, so that showing the object replays it; 0 for none.
    int enableTrigger = 0;
    /// The animation event at a pose's last frame, called with the pose's trigger; may be empty.
    std::function<void(int trigger)> onPoseEnd;

    /// The id of a trigger name; the same name always gives the same id.
    static int StringToHash(std::string_view name);

    /// Fires a trigger: its pose replaces the one shown.
    void SetTrigger(int id);
    /// The id of the last trigger fired, 0 before the first.
    int LastTrigger() const { return lastTrigger; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Handle<engine::SpriteRenderer> look;
    std::shared_ptr<const engine::Sprite> idleSprite;
    int lastTrigger = 0;
    float poseLeft = 0.0f;
    int poseTrigger = 0;
};

}  // namespace game
