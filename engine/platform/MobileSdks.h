#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/platform/IAppServicesSdk.h"
#include "engine/platform/ISocialSdk.h"

namespace engine {

class World;

/// The world's two mobile SDKs. Game code reaches them through `MobileSdks::In(world)`; tests
/// add their own before the components that use them are created.
class MobileSdks : public EngineSystem {
public:
    MobileSdks(std::unique_ptr<ISocialSdk> social, std::unique_ptr<IAppServicesSdk> appServices);

    /// The world's SDKs; when none were set, the desktop stand-ins are added.
    static MobileSdks& In(World& world);

    ISocialSdk& Social() { return *social; }
    IAppServicesSdk& AppServices() { return *appServices; }

private:
    std::unique_ptr<ISocialSdk> social;
    std::unique_ptr<IAppServicesSdk> appServices;
};

}  // namespace engine
