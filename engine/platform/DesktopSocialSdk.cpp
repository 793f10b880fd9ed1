/*
 * Finishes initialisation within the call and logs activations.
 */
#include "engine/platform/DesktopSocialSdk.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopSocialSdk::Init(std::function<void()> onInitialized) {
    // Set first, so that a callback asking IsInitialized gets true.
    initialized = true;
    if (onInitialized) {
        onInitialized();
    }
}

void DesktopSocialSdk::ActivateApp() { Log::Info("Social SDK (desktop stand-in): app activation reported"); }

}  // namespace engine
