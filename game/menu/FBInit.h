#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Starts the social-network SDK and reports app activations: at creation and whenever the app
/// resumes. Kept across scene loads; the first one wins and a later one destroys its own object,
/// so scene visits add neither objects nor activations.
class FBInit : public engine::Component {
public:
    static engine::StrongHandle<FBInit> instance;

    void OnCreate() override;
    void OnAppPause(bool paused) override;

private:
    /// An activation now when the SDK is up, else once its initialisation completes.
    void ActivateOrInit();
};

}  // namespace game
