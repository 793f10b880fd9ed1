/*
 * Checks the app-services dependencies and publishes the outcome in two statics shared by all
 * scenes. A failed check leaves IsReady false, so the next component created tries again.
 */
#include "game/menu/FirebaseSDK.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/MobileSdks.h"

namespace game {

const engine::IAppServicesSdk::App* FirebaseSDK::App = nullptr;
bool FirebaseSDK::IsReady = false;

void FirebaseSDK::OnCreate() {
    if (IsReady) {
        return;
    }
    engine::IAppServicesSdk& sdk = engine::MobileSdks::In(GetWorld()).AppServices();
    sdk.CheckAndFixDependencies([&sdk](engine::IAppServicesSdk::DependencyStatus status) {
        if (status != engine::IAppServicesSdk::DependencyStatus::Available) {
            engine::Log::Error("App services SDK unavailable: " + std::string(engine::DependencyStatusName(status)));
            return;
        }
        // App is assigned before IsReady, so code that sees the flag set finds the app pointer
        // already stored.
        App = sdk.DefaultApp();
        IsReady = true;
        engine::Log::Info("App services SDK ready");
    });
}

}  // namespace game
