#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What the game needs of the phone's app-services SDK: it is only initialised.
class IAppServicesSdk {
public:
    /// The outcome of the SDK's dependency check-and-fix.
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };

    /// The SDK's default app.
    struct App {
        std::string name;
    };

    virtual ~IAppServicesSdk() = default;
    /// Checks (and where it can, fixes) what the SDK depends on; `onDone` runs on the game thread
    /// with the outcome.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    /// Valid once the check has answered Available; lives as long as the SDK.
    virtual const App* DefaultApp() const = 0;
};

/// The status's name as logs show it ("UnavailableMissing").
std::string_view DependencyStatusName(IAppServicesSdk::DependencyStatus status);

}  // namespace engine
