#pragma once

#include "engine/platform/IAppServicesSdk.h"

namespace engine {

/// The app-services SDK on a desktop, where there is none: the dependency check answers
/// Available at once with a stand-in default app.
class DesktopAppServicesSdk : public IAppServicesSdk {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    const App* DefaultApp() const override { return &app; }

private:
    App app{"[DEFAULT]"};
};

}  // namespace engine
