#pragma once

namespace engine {
class World;
}

namespace game {

class Setting;

/// The settings object of the scene being built, kept across scene loads with its panel: a
/// canvas of its own over every scene's, the hidden "SettingPanel" with the camera-shake and
/// haptics toggles and a close button. Both switches start on, and the toggles show them on, so
/// a player feels the feedback from the first run.
class SettingsPanel {
public:
    static Setting& Build(engine::World& world);
};

}  // namespace game
