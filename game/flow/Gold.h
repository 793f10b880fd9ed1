#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace game {

/// A gold coin: jumps out of a dead fruit in a short arc (0.4 s of scaled time), then homes in
/// on the gold counter (`GameManager::instance->goldUIPos`) until it is returned. Only a
/// display: the gold itself is counted by the game manager.
class Gold : public engine::Component {
public:
    /// Picks the counter as target (a warning, and no new target, when there is none) and a
    /// landing point 0.5 to 2 units away and 0.3 to 0.8 higher, then jumps.
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Routine JumpThenFollow();

    engine::Handle<engine::SceneObject> target;
    engine::Vector3 jumpTarget;
    bool isJumping = true;
};

}  // namespace game
