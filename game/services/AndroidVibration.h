#pragma once

#include <cstdint>
#include <memory>

namespace game {

class IVibratorBridge;

/// Makes the phone vibrate through the platform's vibrator bridge. Off Android (the desktop
/// build installs no bridge) nothing happens; bridge failures are swallowed without a message.
class AndroidVibration {
public:
    /// Master switch of `Vibrate`.
    static bool Active;

    /// One vibration of `milliseconds`; `amplitude` is clamped to 1..255 and ignored below API
    /// level 26.
    static void Vibrate(std::int64_t milliseconds, int amplitude);
    /// Stops any vibration; does not look at `Active`.
    static void Cancel();

    /// Installs the platform's bridge; none means a platform without a vibrator.
    static void UseBridge(std::shared_ptr<IVibratorBridge> platformBridge);

private:
    /// The bridge when the game runs on Android outside the editor, else null.
    static IVibratorBridge* Reachable();

    static std::shared_ptr<IVibratorBridge> bridge;
};

}  // namespace game
