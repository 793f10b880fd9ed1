#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Toggle;
}

namespace game {

/// The player's two feedback switches, camera shake and haptics; not saved. `instance` is the
/// most recently created one; none is destroyed, and each is kept across scene loads.
class Setting : public engine::Component {
public:
    static engine::StrongHandle<Setting> instance;

    bool isShake = false;
    bool isHaptic = false;
    /// The panel's switches; their changes are copied into the two flags. Their shown states
    /// start as the scene sets them.
    engine::Handle<engine::Toggle> shakeToggle;
    engine::Handle<engine::Toggle> hapticToggle;
    engine::Handle<engine::SceneObject> settigPanel;

    /// Shows (`ac` true) or hides the settings panel; throws when there is no panel.
    void SettingPanel(bool ac);

    void OnCreate() override;

private:
    void OnShakeToggleChanged(bool value);
    void OnHapticToggleChanged(bool value);
};

}  // namespace game
