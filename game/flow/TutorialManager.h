#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// The first run's tutorial. Only what the fruit kinds call is here: the step index and the step's
/// completion, which moves on to the next step; the steps themselves come with the tutorial's work.
class TutorialManager : public engine::Component {
public:
    static engine::StrongHandle<TutorialManager> instance;

    /// Index of the step in progress.
    int currentTutorialIndex = -1;

    /// The step's action has happened: on to the next step.
    void CompleteCurrentStep();

    void OnCreate() override;
};

}  // namespace game
