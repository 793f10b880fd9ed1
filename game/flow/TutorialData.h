#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

/// One step of the tutorial; designer-set, a new record holds nothing.
struct TutorialData {
    /// Typed when the step begins.
    std::string tutorialMessage;
    /// Typed when the step's action is done.
    std::string tutorialClearMessage;
    /// The step's hint, shown while the step waits for its action; may be absent.
    engine::Handle<engine::SceneObject> tutorialFinger;
};

}  // namespace game
