#pragma once

#include "engine/core/Component.h"
#include "engine/platform/IAppServicesSdk.h"

namespace game {

/// Initialises the app-services SDK once per app run: the first component checks its
/// dependencies; once the SDK is ready, later ones do nothing. Not kept across scene loads.
class FirebaseSDK : public engine::Component {
public:
    /// The SDK's default app; null until ready.
    static const engine::IAppServicesSdk::App* App;
    static bool IsReady;

    void OnCreate() override;
};

}  // namespace game
