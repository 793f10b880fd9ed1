/*
 * Publishes itself through a static handle, keeps its object across scene loads and switches a
 * panel.
 */
#include "game/flow/Setting.h"

#include "engine/core/World.h"

namespace game {

engine::StrongHandle<Setting> Setting::instance;

void Setting::OnCreate() {
    instance = this;
    GetWorld().KeepAcrossLoads(GetObject());
}

void Setting::SettingPanel(bool ac) { settigPanel->SetActive(ac); }

}  // namespace game
