/*
 * Copies the panel's toggle changes into two flags that other code reads through the instance; the
 * flags change only when a toggle reports, not at creation.
 */
#include "game/services/Setting.h"

#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace game {

engine::StrongHandle<Setting> Setting::instance;

void Setting::OnCreate() {
    instance = this;
    GetWorld().KeepAcrossLoads(GetObject());
    // The listeners hold a handle rather than the raw pointer, so a toggle that outlives this
    // component finds null and does nothing.
    const engine::Handle<Setting> self(this);
    shakeToggle->onValueChanged.AddListener([self](bool value) {
        if (Setting* setting = self.Get()) {
            setting->OnShakeToggleChanged(value);
        }
    });
    hapticToggle->onValueChanged.AddListener([self](bool value) {
        if (Setting* setting = self.Get()) {
            setting->OnHapticToggleChanged(value);
        }
    });
}

void Setting::OnShakeToggleChanged(bool value) { isShake = value; }

void Setting::OnHapticToggleChanged(bool value) { isHaptic = value; }

void Setting::SettingPanel(bool ac) { settigPanel->SetActive(ac); }

}  // namespace game
