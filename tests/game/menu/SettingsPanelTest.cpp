/*
 * Covers the settings panel in two settings: built alone in a bare scene to see its starting
 * state, and inside the full menu, where taps on the toggles must reach the matching switches of
 * the shared Setting instance.
 */
#include "game/content/SettingsPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/content/BootScene.h"
#include "game/services/Setting.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using game::Setting;

TEST(SettingsPanel, TheFirstSceneStartsBothSwitchesOnWithTheirTogglesShownOn) {
    TempFolder data;
    engine::World world;
    world.AddSystem<engine::FileServices>(engine::AssetPaths::FromEnvironment(), engine::PersistentData(data.Path()));
    // The scene holds nothing but the panel, so Setting::instance below can only come from its
    // Build.
    world.RegisterScene("Start", [](engine::World& w) { game::SettingsPanel::Build(w); });
    world.LoadSceneNow("Start");
    const Setting& settings = *Setting::instance;
    EXPECT_TRUE(settings.isShake);
    EXPECT_TRUE(settings.isHaptic);
    EXPECT_TRUE(settings.shakeToggle->IsOn());
    EXPECT_TRUE(settings.hapticToggle->IsOn());
    EXPECT_FALSE(settings.settigPanel->IsActiveSelf()) << "hidden until asked for";
    // A plain Setting has the switch off, so the value seen above was set while the panel was
    // built.
    EXPECT_FALSE(Setting{}.isShake) << "the component's own defaults stay off";
}

TEST(SettingsPanel, TheTogglesDriveTheSwitchesAndCloseHidesThePanel) {
    MenuFixture game{game::SaveData{}};
    Setting& settings = *Setting::instance;
    // Starts from a known on state, so the first tap must turn shaking off and the third tap, the
    // second on this toggle, turns it on again.
    settings.isShake = true;
    settings.SettingPanel(true);
    game.Frames(1);

    game.Tap("ShakeToggle");
    EXPECT_FALSE(settings.isShake);
    EXPECT_FALSE(settings.shakeToggle->IsOn());
    EXPECT_TRUE(settings.isHaptic) << "each toggle drives its own switch";
    game.Tap("HapticToggle");
    EXPECT_FALSE(settings.isHaptic);
    game.Tap("ShakeToggle");
    EXPECT_TRUE(settings.isShake);

    game.Tap("CloseButton");
    EXPECT_FALSE(settings.settigPanel->IsActiveSelf());
}

}  // namespace
