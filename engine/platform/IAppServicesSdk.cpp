/*
 * Maps a dependency status to its log text; the views point at string literals, so they stay
 * valid.
 */
#include "engine/platform/IAppServicesSdk.h"

namespace engine {

std::string_view DependencyStatusName(IAppServicesSdk::DependencyStatus status) {
    using Status = IAppServicesSdk::DependencyStatus;
    switch (status) {
        case Status::Available: return "Available";
        case Status::UnavailableDisabled: return "UnavailableDisabled";
        case Status::UnavailableMissing: return "UnavailableMissing";
        case Status::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        // Leaves the switch for the final return, which also covers values outside the enum.
        case Status::UnavailableOther: break;
    }
    return "UnavailableOther";
}

}  // namespace engine
