#pragma once

#include "engine/platform/ISocialSdk.h"

namespace engine {

/// The social-network SDK on a desktop, where there is none: initialisation completes at once and
/// an activation is only logged.
class DesktopSocialSdk : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;

private:
    bool initialized = false;
};

}  // namespace engine
