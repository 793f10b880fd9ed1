/*
 * Answers the dependency check with Available before returning, passing over an empty callback.
 */
#include "engine/platform/DesktopAppServicesSdk.h"

namespace engine {

void DesktopAppServicesSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    if (onDone) {
        onDone(DependencyStatus::Available);
    }
}

}  // namespace engine
