/*
 * Plays the boss stage that ends the chapter, from the hand-over after the fifteenth clear to the
 * saved result. BossFixture brings the game to that point, and the tests then break arms, hit
 * parts or drain the boss's shared hit points and watch the scene. Arm timers run on real time and
 * go on at time scale 0, so most waits here count real seconds. The stage's alive list holds boss
 * parts and spawned fruit side by side, which is why the two are counted apart.
 */
#include "game/combat/EnemyMonkeyBoss.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/combat/PerkManager.h"
#include "game/content/MonkeyBossRig.h"
#include "game/flow/GameManager.h"
#include "tests/game/combat/BossFixture.h"

namespace {

using engine::LogLevel;
using game::MonkeyBossRig;

// Frames of the fixture's clock are 1/60 s.
constexpr double kFrame = 1.0 / 60.0;

// Counts the fruit in the alive list at this moment, skipping empty entries and the boss's own
// parts. It is not a running total, so the tests compare it with an earlier reading.
int BossSpawns(const IngameFixture& f) {
    return static_cast<int>(std::count_if(f.Stage().aliveEnemies.begin(), f.Stage().aliveEnemies.end(),
                                          [](const auto& entry) { return entry && !entry->isBoss; }));
}

TEST(MonkeyBoss, TheFifteenthClearHandsTheChapterToTheBossWhichSpawnsAtOnce) {
    BossFixture f;
    EXPECT_TRUE(f.Boss().GetObject().IsActiveInScene());
    EXPECT_FALSE(f.Find("Monkey").IsActiveSelf());
    EXPECT_TRUE(f.Find("BossDangerPanel").IsActiveInScene());
    EXPECT_EQ(f.Label("HpText"), "600/600");
    int parts = 0;
    for (const game::Enemy* enemy : f.Alive()) {
        parts += enemy->isBoss ? 1 : 0;
    }
    EXPECT_EQ(parts, 3) << "each part joins the alive list as it is enabled";
    EXPECT_EQ(BossSpawns(f), 1) << "the first fruit comes at once";
    EXPECT_TRUE(f.Boss().IsSpawning());
}

// Left arm, then the right 4 s of real time later: the left's own timer is cancelled and both
// come back together 10 s of real time after the second break, also while the game stands still.
class ArmRespawn : public testing::TestWithParam<float> {};

// The parameter is the time scale. At 0 a timer on scaled time would never run out, so that case
// proves the arms count real seconds.
TEST_P(ArmRespawn, BothArmsReturnTenRealSecondsAfterTheSecondBreak) {
    BossFixture f;
    if (GetParam() == 0.0f) {
        game::PerkManager::instance->isPerkPanel = true;  // the perk choice holds the time scale at 0
        engine::Time::SetTimeScale(0.0f);
    }
    f.world.Frame();
    f.Break("LeftArm");
    EXPECT_FALSE(f.Shown("LeftArm"));
    EXPECT_TRUE(f.Boss().IsLeftBroken());
    f.world.RunForRealSeconds(4.0);
    f.Break("RightArm");
    const double second = engine::Time::RealTimePrecise();
    EXPECT_FALSE(f.Shown("RightArm"));

    // Six seconds after the left arm broke, one more than its single-arm delay of 5 s.
    f.world.RunForRealSeconds(2.0);
    EXPECT_FALSE(f.Shown("LeftArm")) << "the left arm's own 5 s have passed, but its timer was cancelled";
    const double back = f.RealSecondsUntil([&] { return f.Shown("LeftArm"); });
    // Measured from the second break and not from the wait above: 2 s had already passed, so that
    // wait lasts about 8 s.
    EXPECT_NEAR(engine::Time::RealTimePrecise() - second, 10.0, 2 * kFrame) << "after " << back;
    EXPECT_TRUE(f.Shown("RightArm")) << "together";
    EXPECT_FLOAT_EQ(f.Part("LeftArm").currentHP, MonkeyBossRig::ArmHp) << "whole again";
    EXPECT_FALSE(f.Boss().IsLeftBroken());
    EXPECT_FALSE(f.Boss().IsRightBroken());
}

INSTANTIATE_TEST_SUITE_P(AtTimeScale, ArmRespawn, testing::Values(1.0f, 0.0f));

TEST(MonkeyBoss, OneBrokenArmReturnsAfterFiveRealSecondsAndASecondReportDoesNotExtendIt) {
    BossFixture f;
    f.world.Frame();
    f.Break("LeftArm");
    const double broken = engine::Time::RealTimePrecise();
    f.world.RunForRealSeconds(2.0);
    // Reports the left arm again, 2 s into its delay. A restarted timer would bring it back after
    // 7 s instead of 5.
    f.Boss().ArmBroken(true);
    f.RealSecondsUntil([&] { return f.Shown("LeftArm"); });
    EXPECT_NEAR(engine::Time::RealTimePrecise() - broken, 5.0, 2 * kFrame);
}

TEST(MonkeyBoss, SpawningStopsWhileBothArmsAreBrokenAndResumesAtOnceWhenOneReturns) {
    BossFixture f;
    f.world.Frame();
    f.Break("LeftArm");
    f.Break("RightArm");
    EXPECT_FALSE(f.Boss().IsSpawning());
    const int before = BossSpawns(f);
    // Stays half a second short of the 10 s return, so the arms are down for the whole stretch.
    f.world.RunForRealSeconds(9.5);
    EXPECT_EQ(BossSpawns(f), before) << "no fruit while both arms are down";

    f.RealSecondsUntil([&] { return f.Shown("LeftArm"); });
    EXPECT_TRUE(f.Boss().IsSpawning());
    EXPECT_EQ(BossSpawns(f), before + 1) << "the loop spawns as it starts";
    // The extra frame keeps a spawn due at exactly 3 s from slipping past the check through
    // rounding.
    f.world.RunForRealSeconds(3.0 + kFrame);
    EXPECT_EQ(BossSpawns(f), before + 2) << "then every 3 s";
}

TEST(MonkeyBoss, SpawningPausesWhileTheAliveListIsFull) {
    BossFixture f;
    // The limit is compared with the whole list, boss parts included, so setting it to the present
    // size makes the list full at once. The 7 s below would otherwise bring two more fruits at 3 s
    // each.
    f.Boss().maxAliveEnemies = static_cast<int>(f.Stage().aliveEnemies.size());
    const int before = BossSpawns(f);
    f.world.RunForRealSeconds(7.0);
    EXPECT_EQ(BossSpawns(f), before);
}

TEST(MonkeyBoss, AnEmptyPoolEndsTheChapterOnceWithOneClearEffectAndNoStageClear) {
    BossFixture f;
    f.world.Frame();
    // Kept for comparison at the end, so plays from before this point do not count against the
    // test.
    const std::size_t clearSounds = f.PlaysOf("클리어");
    const engine::Camera& camera = *engine::Camera::Main(f.world);
    const float restSize = camera.orthographicSize;
    game::EnemyMonkey& head = f.Part("Head");
    // A hit on a part is charged twice: 100 off the part's own hit points and 100 off the pool.
    f.Hit("Head", 100.0f);
    EXPECT_FLOAT_EQ(f.Boss().totalCurrentHp, MonkeyBossRig::PoolHp - 100.0f);
    EXPECT_FLOAT_EQ(head.currentHP, MonkeyBossRig::HeadHp - 100.0f);

    // Only 500 of the 600 are left, so 1000 overshoots and the floor at 0 is put to the test.
    f.Boss().TakeDamage(1000.0f);
    EXPECT_EQ(f.Boss().totalCurrentHp, 0.0f) << "never below 0";
    EXPECT_EQ(f.Label("HpText"), "0/600");
    EXPECT_TRUE(f.Run().isLastEffect) << "the clear effect starts";

    // Later hits on an empty pool: no damage to the parts, no second death with its own effect.
    f.world.RunForRealSeconds(1.0);
    const float armBefore = f.Part("LeftArm").currentHP;
    f.Hit("LeftArm", 5.0f);
    f.Boss().TakeDamage(5.0f);
    EXPECT_EQ(f.Part("LeftArm").currentHP, armBefore);

    engine::SceneObject& panel = f.Find("GameClearPanel");
    int clears = 0;
    bool zoomedAfterTheEffect = false;
    bool effectEnded = false;
    for (int frame = 0; frame < 360; ++frame) {
        f.world.Frame();
        // Both flags latch. This one is updated first, so the frame in which the effect ends
        // already counts as after it, and the camera must be back at its resting size by then. The
        // 360 frames are 6 s.
        effectEnded = effectEnded || !f.Run().isLastEffect;
        zoomedAfterTheEffect = zoomedAfterTheEffect || (effectEnded && camera.orthographicSize != restSize);
        if (panel.IsActiveSelf()) {
            ++clears;
            panel.SetActive(false);  // a second GameClear would show it again
        }
    }
    EXPECT_TRUE(effectEnded);
    EXPECT_FALSE(zoomedAfterTheEffect) << "a second clear effect would zoom in once the first has ended";
    EXPECT_EQ(clears, 1);
    EXPECT_FALSE(f.Boss().GetObject().IsActiveSelf()) << "the boss hides after the clear";
    EXPECT_EQ(f.PlaysOf("클리어"), clearSounds) << "no stage clear";
    EXPECT_EQ(f.Stage().currentStage, 15);
    EXPECT_FALSE(f.log.Has(LogLevel::Info, "16 스테이지 클리어"));
}

TEST(MonkeyBoss, TheClearIsSavedAsChapterOneClearedFromTheClearPanel) {
    BossFixture f;
    f.world.Frame();
    // Takes exactly the whole pool, so reaching 0 must be enough to end the fight.
    f.Boss().TakeDamage(MonkeyBossRig::PoolHp);
    engine::SceneObject& panel = f.Find("GameClearPanel");
    // Waits in real seconds because the clear panel holds the time scale at 0.
    f.RealSecondsUntil([&] { return panel.IsActiveSelf(); });
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(f.Label("ClearGoldText"), "500");
    f.Press(*panel.FindDescendant("MenuButton"));
    EXPECT_TRUE(f.Saved().chaper1Clear);
}

TEST(MonkeyBoss, MovesToAnotherPlaceAfterItsExitAndStaysWithASinglePlace) {
    BossFixture f;
    const engine::Vector3 start = f.Boss().GetTransform().Position();
    // The new place must differ from the start in x, which leaves -0.8 and 0.8 as the possible
    // ones.
    f.ScaledSecondsUntil([&] { return f.Boss().GetTransform().Position().x != start.x; });
    const engine::Vector3 moved = f.Boss().GetTransform().Position();
    EXPECT_TRUE(moved.x == -0.8f || moved.x == 0.8f);

    // Keeps the place at x = 0, while the boss now stands at -0.8 or 0.8. The first 8 s let it go
    // there, and the second 8 s cover a further move with nowhere else to go.
    f.Boss().transformPos.resize(1);
    f.world.RunForRealSeconds(8.0);  // a lone place it already stands on would be drawn forever
    f.world.RunForRealSeconds(8.0);
    EXPECT_EQ(f.Boss().GetTransform().Position().x, 0.0f) << "it went to the one place and stays";
}

}  // namespace
