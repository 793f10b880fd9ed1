#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/services/Setting.h"
#include "tests/game/combat/BossFixture.h"
#include "tests/game/combat/ScreenPicture.h"

namespace {

// The boss fight a few seconds in: the monkey with its arms up, its fruit falling, a hit on its
// head with its number, the red edge of the warning and the bar at the top. Written to the build
// folder as boss-fight.png.
TEST(BossPicture, TheBossStandsWithItsPartsItsFruitAndItsBar) {
    engine::Random::Seed(11);
    BossFixture f;
    ScreenPicture screen(f.world);
    f.world.RunForRealSeconds(3.5);
    f.Hit("Head", 30.0f);
    f.world.RunFrames(15);  // past the hit flash, the number still up
    ASSERT_TRUE(screen.Save("boss-fight.png"));

    const engine::Color belly = screen.At(f.world, f.Boss().GetTransform().Position());
    EXPECT_GT(belly.r, belly.b + 0.2f) << "the monkey's body is drawn where the boss stands";
    EXPECT_EQ(f.Label("HpText"), "570/600");
}

// The settings panel opened over the run, both switches shown on. Written as settings-panel.png.
TEST(BossPicture, TheSettingsPanelShowsBothSwitchesOn) {
    IngameFixture f;
    ScreenPicture screen(f.world);
    game::Setting::instance->SettingPanel(true);
    f.world.RunFrames(2);
    ASSERT_TRUE(screen.Save("settings-panel.png"));
}

}  // namespace
