/*
 * Plays the in-game scene from a fruit's ground contact, through the slowed-down effect and the
 * delayed panel, to the resurrection that resumes play. Each scenario builds its own fixture and
 * steps it by frames or until a condition holds. Waits are mostly measured in real seconds because
 * the effect and the panel change the time scale, which together with the fixed step is state
 * shared through engine::Time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/combat/PerkManager.h"
#include "game/flow/ComboManager.h"
#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

bool PanelShown(const IngameFixture& f) { return f.Find("GameOverPanel").IsActiveSelf(); }

// The tutorial stage's enemies start above the attackable height; bring them into reach.
void BringIntoReach(IngameFixture& f) {
    for (Enemy* enemy : f.Alive()) {
        enemy->GetTransform().SetPosition({enemy->GetTransform().Position().x, 2.0f, 0.0f});
    }
    // Attackability follows the height only once a frame has run, so the move alone is not enough.
    f.world.Frame();
}

TEST(GameOver, PanelShowsTwoRealSecondsAfterTheContactAndStopsTime) {
    IngameFixture f;
    f.GroundContact(*f.Alive().front());
    EXPECT_TRUE(f.Stage().isGameOver);
    EXPECT_TRUE(f.Run().isLastEffect);
    EXPECT_TRUE(f.Find("GameOverVolume").IsActiveSelf());

    const double wait = f.RealSecondsUntil([&] { return PanelShown(f); });
    // The tolerance is one frame at 60 a second plus rounding, so about 1.983 to 2.017 seconds
    // pass.
    EXPECT_NEAR(wait, 2.0, 1.0 / 60.0 + 1e-6);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(PerkManager::instance->isPerkPanel);

    // The effect outlasts the panel's appearance. When it ends, the fixed step must be back at
    // 0.02 while the time scale stays 0, and the extra frame shows that nothing sets time running
    // again.
    f.RealSecondsUntil([&] { return !f.Run().isLastEffect; });
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    f.world.Frame();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "the pause flag holds time while the panel shows";
    EXPECT_TRUE(PanelShown(f));
}

TEST(GameOver, LaterContactsGiveNoSecondEffectButTheirOwnPanelRoutine) {
    IngameFixture f;
    const std::vector<Enemy*> alive = f.Alive();
    f.GroundContact(*alive[0]);
    // Thirty frames are about half a second at 60 a second, so the second contact falls inside the
    // first one's two-second wait. The panel must still appear and no error may be logged.
    f.world.RunFrames(30);
    f.GroundContact(*alive[1]);
    f.RealSecondsUntil([&] { return PanelShown(f); });
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
}

// Runs the same check for two ways of starting the routine: by a contact, and directly on the
// stage controller. Resurrection has to cancel the pending panel in both.
TEST(GameOver, ResurrectionStopsTheGameOverStillWaiting) {
    struct Case {
        const char* name;
        std::function<void(IngameFixture&)> contact;
    };
    const Case cases[] = {
        {"through the ground", [](IngameFixture& f) { f.GroundContact(*f.Alive().front()); }},
        {"routine started on the controller",
         [](IngameFixture& f) { f.Stage().StartRoutine(f.Stage().Cor_GameOver()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IngameFixture f;
        c.contact(f);
        // One second is half of the panel's wait, so the routine is still pending when the
        // resurrection comes. The three seconds after it reach four in total, well past the moment
        // a surviving routine would have shown the panel.
        f.world.RunForRealSeconds(1.0);
        f.Stage().Resurrection();
        EXPECT_FALSE(f.Stage().isGameOver);

        f.world.RunForRealSeconds(3.0);
        EXPECT_FALSE(PanelShown(f)) << "the contact from before the resurrection shows nothing";
        EXPECT_FALSE(PerkManager::instance->isPerkPanel);
        EXPECT_FALSE(f.Stage().isGameOver);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST(GameOver, ContactAfterAResurrectionShowsThePanelAgain) {
    IngameFixture f;
    const std::vector<Enemy*> alive = f.Alive();
    f.GroundContact(*alive[0]);
    f.RealSecondsUntil([&] { return PanelShown(f); });
    f.Stage().Resurrection();
    EXPECT_FALSE(PanelShown(f));

    // A different enemy is used, since the first has already had its contact. The wait must again
    // be the full two seconds, with nothing carried over from the first round.
    f.GroundContact(*alive[1]);
    const double wait = f.RealSecondsUntil([&] { return PanelShown(f); });
    EXPECT_NEAR(wait, 2.0, 1.0 / 60.0 + 1e-6);
}

TEST(GameOver, EachPanelCountsItsResultsUpFromZero) {
    IngameFixture f;
    // Reads the labels afresh on each call, in the order stage, combo, time, gold, so index 1 is
    // the combo and index 3 the gold.
    const auto results = [&] {
        std::vector<std::string> shown;
        for (const char* label : {"ResultStageText", "ResultComboText", "ResultTimeText", "ResultGoldText"}) {
            shown.push_back(f.Find("GameOverPanel").FindDescendant(label)->GetComponent<engine::Text>()->text);
        }
        return shown;
    };
    const std::vector<Enemy*> alive = f.Alive();
    f.Run().gainedGold = 7;
    ComboManager::instance->currentCombo = 12;
    f.GroundContact(*alive[0]);
    f.RealSecondsUntil([&] { return !f.Run().isLastEffect; });
    // The numbers count up gradually, so the final values are read only a second after the effect
    // has ended.
    f.world.RunForRealSeconds(1.0);
    EXPECT_EQ(results()[1], "COMBO 12");
    EXPECT_EQ(results()[3], "7");
    f.Stage().Resurrection();

    // Differs from the first run's 7, so a leftover result cannot pass for the new one.
    f.Run().gainedGold = 9;
    f.GroundContact(*alive[1]);
    // Reads the labels as soon as the panel shows, before the count has moved, which is when old
    // results would still be visible.
    f.RealSecondsUntil([&] { return PanelShown(f); });
    EXPECT_EQ(results(), (std::vector<std::string>{"0", "COMBO 0", "TIME 00:00", "0"}))
        << "the second panel shows nothing of the first one's results";
    f.RealSecondsUntil([&] { return !f.Run().isLastEffect; });
    f.world.RunForRealSeconds(1.0);
    EXPECT_EQ(results()[3], "9");
}

// Gives each of the four enemies one role: one that qualifies for the sweep, and three that each
// fail a single condition by being a boss, having no hit points left or being too high.
TEST(GameOver, ResurrectionSweepsOnlyAttackableEnemiesWithHitPointsLeft) {
    IngameFixture f;
    BringIntoReach(f);
    const std::vector<Enemy*> alive = f.Alive();  // mini apple, mini apple, apple, coconut
    ASSERT_EQ(alive.size(), 4u);
    Enemy& attackable = *alive[0];
    Enemy& boss = *alive[1];
    boss.isBoss = true;
    Enemy& spent = *alive[2];
    spent.currentHP = 0.0f;
    Enemy& high = *alive[3];
    high.GetTransform().SetPosition({0.0f, 9.0f, 0.0f});
    f.world.Frame();
    ASSERT_FALSE(high.isAttackable);
    // Kept for comparison: the sweep sets a swept enemy's fall speed to zero, so an unchanged
    // speed shows that this one was passed over.
    const float highSpeed = high.fallSpeed;

    // The contact uses an extra enemy straight from the factory, which leaves all four listed ones
    // in their roles until the sweep.
    f.GroundContact(*f.Stage().enemyFactory->CreateEnemy(EnemyType::Orange, {0.0f, 2.0f, 0.0f}, 0.0f));
    f.RealSecondsUntil([&] { return PanelShown(f); });
    f.Stage().Resurrection();

    EXPECT_FALSE(PanelShown(f));
    EXPECT_FALSE(PerkManager::instance->isPerkPanel);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(attackable.IsDead());
    EXPECT_FLOAT_EQ(attackable.fallSpeed, 0.0f);
    for (Enemy* untouched : {&boss, &spent, &high}) {
        EXPECT_FALSE(untouched->IsDead()) << untouched->GetObject().Name();
    }
    EXPECT_FLOAT_EQ(high.fallSpeed, highSpeed);

    // Ten frames are about 0.17 s at 60 a second, enough for the death report due after 0.1 s.
    // Four enemies less the swept one leave three.
    f.world.RunFrames(10);
    EXPECT_EQ(f.Alive().size(), 3u) << "the swept enemy reported its death 0.1 s later";
}

TEST(GameOver, ResurrectionButtonWithNobodyToSweepStillResumesAndResetsTheCamera) {
    IngameFixture f;
    // The enemies are left at their starting height, above the attackable range, so the sweep
    // finds no target.
    f.GroundContact(*f.Alive().front());
    f.RealSecondsUntil([&] { return PanelShown(f); });
    engine::Transform& camera = f.Find("Main Camera").GetTransform();
    camera.SetPosition({1.0f, 1.0f, -10.0f});
    // Goes through the button's click event, so the scene's wiring is tested along with the
    // resurrection itself.
    f.Find("ResurrectionButton").GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(PanelShown(f));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(f.Stage().isGameOver);
    EXPECT_FLOAT_EQ(camera.Position().x, 0.0f);
    EXPECT_FLOAT_EQ(camera.Position().y, 0.0f);
}

TEST(GameOver, FallingFruitIsTakenAtTheTopOfTheGroundLayer) {
    IngameFixture f;
    engine::SceneObject& ground = f.Find("Ground");
    EXPECT_EQ(engine::PhysicsWorld::Of(f.world).GetLayers().LayerToName(ground.Layer()), "Ground");
    Enemy& first = *f.Alive()[0];  // a mini apple, the fastest of the stage
    // No contact is faked here: the fruit falls through the physics until landing switches it off,
    // and its last position is read afterwards.
    f.RealSecondsUntil([&] { return !first.GetObject().IsActiveSelf(); });
    const float landed = first.GetTransform().Position().y;
    EXPECT_NEAR(landed, ground.GetTransform().Position().y + 0.6f + 0.45f, 0.05f) << "circle meets the ground's top";
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Info, "MiniApple(Clone)이 ground 트리거에 닿음! 위치: ("));
    EXPECT_TRUE(f.Stage().isGameOver);
}

TEST(GameOver, LastEnemyOnTheGroundRunsBothEffectsAndLeavesNormalTime) {
    IngameFixture f;
    const std::vector<Enemy*> alive = f.Alive();
    // Walks a copy of the alive list, so removing enemies does not disturb the loop. Only the
    // first is left, which makes its contact both a game over and the end of the stage.
    for (std::size_t i = 1; i < alive.size(); ++i) {
        f.Remove(*alive[i]);
    }
    f.GroundContact(*alive[0]);
    f.world.Frame();
    EXPECT_TRUE(f.Find("LastEffectVolume").IsActiveSelf()) << "the clear effect started inside the hit stop";
    EXPECT_TRUE(f.Find("GameOverVolume").IsActiveSelf());

    f.RealSecondsUntil([&] { return f.Stage().currentStage == 1; });
    EXPECT_FALSE(f.Run().isLastEffect);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f) << "no hit-stop fraction of the step is left behind";
    EXPECT_TRUE(PanelShown(f));
    // Longer than the 0.6 s pause before the next stage's enemies, so they would have appeared if
    // time were running. The panel holds the time scale at 0, and the pause, counted in scaled
    // time, passes only after the resurrection.
    f.world.RunForRealSeconds(2.0);
    EXPECT_TRUE(f.Alive().empty()) << "the next stage waits for time to run again";

    f.Stage().Resurrection();
    const double pause = f.ScaledSecondsUntil([&] { return !f.Alive().empty(); });
    EXPECT_NEAR(pause, 0.6, 1.0 / 60.0 + 1e-6);
}

TEST(GameOver, LeavingTheSceneMidEffectLeavesNormalTimeBehind) {
    IngameFixture f;
    f.GroundContact(*f.Alive().front());
    f.world.Frame();
    // Makes sure the scene is left while the step is still shortened; otherwise the later checks
    // for normal time would prove nothing.
    ASSERT_LT(engine::Time::FixedDeltaTime(), 0.02f) << "the effect's slow motion or hit stop runs";
    // Loads the same scene again, so f.Run() and f.Alive() afterwards refer to the new scene's
    // objects, while engine::Time carries on across the change.
    f.Run().RoadScene(IngameScene::Name);
    f.world.RunFrames(2);
    EXPECT_FALSE(f.Run().isLastEffect) << "a new run component";
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(f.Alive().size(), 4u);
}

}  // namespace
}  // namespace game
