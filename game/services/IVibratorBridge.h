#pragma once

#include <cstdint>

namespace game {

/// What `AndroidVibration` reaches on the platform: where the game runs and the system vibrator
/// service. Any call may throw; the caller swallows bridge failures.
class IVibratorBridge {
public:
    virtual ~IVibratorBridge() = default;
    virtual bool IsEditor() const = 0;
    virtual bool IsAndroid() const = 0;
    /// Whether the app's context has a vibrator service.
    virtual bool HasVibrator() = 0;
    /// The platform's API level.
    virtual int SdkInt() = 0;
    /// A one-shot effect of `milliseconds` at `amplitude` (1..255); API level 26 and above.
    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    /// A plain vibration of `milliseconds`; below API level 26.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    virtual void Cancel() = 0;
};

}  // namespace game
