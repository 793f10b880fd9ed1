/*
 * Passes vibration requests to a shared bridge once the platform checks have succeeded. Both
 * public calls look the bridge up afresh through Reachable, so a bridge installed later takes
 * effect at the next call.
 */
#include "game/services/AndroidVibration.h"

#include <algorithm>

#include "game/services/IVibratorBridge.h"

namespace game {

bool AndroidVibration::Active = true;
std::shared_ptr<IVibratorBridge> AndroidVibration::bridge;

void AndroidVibration::UseBridge(std::shared_ptr<IVibratorBridge> platformBridge) { bridge = std::move(platformBridge); }

IVibratorBridge* AndroidVibration::Reachable() {
    // The null test must come first, as the other two call into the bridge.
    if (!bridge || bridge->IsEditor() || !bridge->IsAndroid()) {
        return nullptr;
    }
    return bridge.get();
}

void AndroidVibration::Vibrate(std::int64_t milliseconds, int amplitude) {
    if (!Active) {
        return;
    }
    try {
        IVibratorBridge* platform = Reachable();
        if (platform == nullptr || !platform->HasVibrator()) {
            return;
        }
        // Android takes an amplitude only from API level 26 on. There 0 is raised to 1 and 300
        // lowered to 255.
        if (platform->SdkInt() >= 26) {
            platform->VibrateOneShot(milliseconds, std::clamp(amplitude, 1, 255));
        } else {
            platform->Vibrate(milliseconds);
        }
    } catch (...) {
        // A device without a usable vibrator simply does not vibrate.
    }
}

// Because the switch is not consulted, a vibration still running when Active is turned off can be
// stopped.
void AndroidVibration::Cancel() {
    try {
        IVibratorBridge* platform = Reachable();
        if (platform == nullptr || !platform->HasVibrator()) {
            return;
        }
        platform->Cancel();
    } catch (...) {
        // As for Vibrate: failures of the bridge are not the player's concern.
    }
}

}  // namespace game
