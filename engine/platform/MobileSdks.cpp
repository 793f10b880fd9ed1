/*
 * Gives each world one shared pair of phone SDKs, made on first request. A pair added earlier is
 * returned as it is, so replacements must be in place before the first `In`.
 */
#include "engine/platform/MobileSdks.h"

#include "engine/core/World.h"
#include "engine/platform/DesktopAppServicesSdk.h"
#include "engine/platform/DesktopSocialSdk.h"

namespace engine {

MobileSdks::MobileSdks(std::unique_ptr<ISocialSdk> social, std::unique_ptr<IAppServicesSdk> appServices)
    : social(std::move(social)), appServices(std::move(appServices)) {}

MobileSdks& MobileSdks::In(World& world) {
    if (MobileSdks* sdks = world.GetSystem<MobileSdks>()) {
        return *sdks;
    }
    return world.AddSystem<MobileSdks>(std::make_unique<DesktopSocialSdk>(), std::make_unique<DesktopAppServicesSdk>());
}

}  // namespace engine
