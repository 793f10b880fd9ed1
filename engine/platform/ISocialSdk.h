#pragma once

#include <functional>

namespace engine {

/// What the game needs of the phone's social-network SDK: it only reports app activations.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// Starts initialisation; `onInitialized` runs on the game thread once it completes.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace engine
