/*
 * Activates the social SDK at creation and on each resume through one shared path, which
 * initialises it first if needed.
 */
#include "game/menu/FBInit.h"

#include "engine/core/World.h"
#include "engine/platform/MobileSdks.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<FBInit> FBInit::instance;

void FBInit::OnCreate() {
    if (!Singleton::ClaimPersistent(instance, *this)) {
        return;
    }
    ActivateOrInit();
}

void FBInit::OnAppPause(bool paused) {
    if (!paused) {
        ActivateOrInit();
    }
}

void FBInit::ActivateOrInit() {
    engine::ISocialSdk& sdk = engine::MobileSdks::In(GetWorld()).Social();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The callback captures the SDK and not this component, so it does not depend on the
    // component's lifetime.
    sdk.Init([&sdk] { sdk.ActivateApp(); });
}

}  // namespace game
