#pragma once

// Seam with combat: fruit and the swipe may read currentTutorialIndex and isTutorial and call
// CompleteCurrentStep; nothing else of the run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// The first run's tutorial. It registers itself as `instance` only while the live profile has
/// not cleared the tutorial. Holds, so far, the step and message state that the swipe reads and
/// the step completion that the fruit call; the steps themselves come with the tutorial.
class TutorialManager : public engine::Component {
public:
    static engine::StrongHandle<TutorialManager> instance;

    /// The current step; −1 before the first step and after the clear.
    int currentTutorialIndex = -1;
    /// A message phase runs; swiping is blocked meanwhile.
    bool isTutorial = false;

    /// The step's action has happened: on to the next step.
    void CompleteCurrentStep();

    void OnCreate() override;
};

}  // namespace game
