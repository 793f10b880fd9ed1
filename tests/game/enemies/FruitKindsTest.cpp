/*
 * Covers the rules that individual kinds add to the common enemy: the slash directions of
 * avocados, the anger of melons, the return to the right pool and the tutorial steps tied to
 * apples. The table tests share one scene between their rows and hand the fruit back to its pool
 * after each, so a later row may get a used object and depends on its reset. The tutorial tests
 * use a scene with the tutorial played: BeginStep sets the step, a fruit is hit, and Completed
 * tells whether that finished it.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/combat/Apple.h"
#include "game/combat/Melon.h"
#include "game/flow/TutorialManager.h"
#include "tests/game/enemies/FruitFixture.h"

namespace game {
namespace {

TEST(FruitKinds, AvocadosTakeOnlyHitsWithin25DegreesOfTheirSlashDirection) {
    struct Case {
        EnemyType kind;
        float angle;
        bool lands;
    };
    // A slash counts as a line without a sense, so directions repeat every 180 degrees: 205 is 25
    // away from 180 and lands, 206 is blocked, and 270 equals 90. The no-cut angle 3000 folds to
    // 120, which is 60 off the length and 30 off the width, so both block it.
    const Case cases[] = {
        {EnemyType::AbocadoLength, 180.0f, true},  {EnemyType::AbocadoLength, 0.0f, true},
        {EnemyType::AbocadoLength, 205.0f, true},  {EnemyType::AbocadoLength, -25.0f, true},
        {EnemyType::AbocadoLength, 206.0f, false}, {EnemyType::AbocadoLength, 26.0f, false},
        {EnemyType::AbocadoLength, 1.0f, true},    {EnemyType::AbocadoLength, 90.0f, false},
        {EnemyType::AbocadoLength, 3000.0f, false}, {EnemyType::AbocadoLength, 360.0f, true},
        {EnemyType::AbocadoWidth, 90.0f, true},    {EnemyType::AbocadoWidth, 270.0f, true},
        {EnemyType::AbocadoWidth, -90.0f, true},   {EnemyType::AbocadoWidth, 64.0f, false},
        {EnemyType::AbocadoWidth, 65.0f, true},    {EnemyType::AbocadoWidth, 1.0f, false},
        {EnemyType::AbocadoWidth, 3000.0f, false},
    };
    FruitFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.kind) << " at " << c.angle);
        Enemy& avocado = f.InReach(c.kind);
        // Block texts of earlier rows may still be out, so the row is judged by the growth. No
        // frame runs between the two counts, so none can leave in between.
        const int blocks = f.Out("BlockText");
        const float hp = avocado.currentHP;
        avocado.TakeDamage(1.0f, avocado.GetTransform().Position(), c.angle, false, 0.0f);
        EXPECT_EQ(avocado.currentHP, c.lands ? hp - 1.0f : hp);
        EXPECT_EQ(f.Out("BlockText"), blocks + (c.lands ? 0 : 1));
        // One point of damage does not kill, so the fruit has to be sent back by hand before the
        // next row.
        ObjectPool::ReturnToPool(ToString(c.kind), avocado.GetObject());
    }
}

TEST(FruitKinds, ABlockedSlashOnALinkedAvocadoShowsOneBlock) {
    FruitFixture f;
    Enemy& avocado = f.InReach(EnemyType::AbocadoWidth);
    // Two reasons to block meet here, the link and a slash at 0 degrees across an avocado that
    // wants 90. The first one has to end the hit, or two texts would appear.
    avocado.coconutChainCount = 1;
    avocado.TakeDamage(1.0f, {}, 0.0f, false, 0.0f);
    EXPECT_EQ(f.Out("BlockText"), 1);
}

TEST(FruitKinds, EverySlashAngersAMelonEvenOneItIgnoresButCutlessHitsDoNot) {
    struct Case {
        float angle;
        float y;  // 6 is out of reach
        bool angry;
        bool damaged;
    };
    // The limit lies at 2800: 2799 still counts as a slash, 2800 does not. Negative angles are
    // slashes too. The first row is out of reach and angers without damage, so the anger must be
    // decided before the reach is checked.
    const Case cases[] = {
        {90.0f, 6.0f, true, false}, {-90.0f, 2.0f, true, true},  {2799.0f, 2.0f, true, true},
        {2800.0f, 2.0f, false, true}, {3000.0f, 2.0f, false, true},
    };
    FruitFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " at y " << c.y);
        Enemy& melon = f.Spawn(EnemyType::Melon, 0.0f, c.y);
        f.world.Frame();
        // Read before the hit, as the calm look to compare with; on a reused melon it also depends
        // on the reset of the sprite.
        const auto calm = melon.GetComponent<engine::SpriteRenderer>()->sprite;
        EXPECT_FLOAT_EQ(melon.rotationSpeed, 360.0f) << "each life starts calm, spinning";
        const float speed = melon.fallSpeed;
        melon.TakeDamage(1.0f, {}, c.angle, false, 0.0f);
        EXPECT_EQ(melon.currentHP < melon.maxHP, c.damaged);
        EXPECT_FLOAT_EQ(melon.fallSpeed, c.angry ? 3.0f : speed);
        EXPECT_EQ(melon.GetComponent<engine::SpriteRenderer>()->sprite != calm, c.angry);
        EXPECT_EQ(melon.GetObject().FindDescendant("SpeedParticle")->IsActiveSelf(), c.angry);
        EXPECT_FLOAT_EQ(melon.rotationSpeed, c.angry ? 0.0f : 360.0f);
        if (c.angry) {
            EXPECT_FLOAT_EQ(melon.GetTransform().LocalRotation(), 0.0f) << "upright";
        }
        ObjectPool::ReturnToPool("Melon", melon.GetObject());
    }
}

TEST(FruitKinds, AMelonKilledBySlashIsAngryAndItsNextLifeStartsCalm) {
    FruitFixture f;
    Enemy& melon = f.InReach(EnemyType::Melon);
    // The anger has to be set even when the same slash kills, which the speed of 3 on the dead
    // melon shows.
    melon.TakeDamage(100.0f, {}, 45.0f, false, 0.0f);
    EXPECT_TRUE(melon.IsDead());
    EXPECT_FLOAT_EQ(melon.fallSpeed, 3.0f);
    f.RunScaledSeconds(0.2);
    ASSERT_FALSE(melon.GetObject().IsActiveSelf()) << "back in the pool \"Melon\"";
    // Switched on directly instead of through the factory, so the calm state checked below must
    // come from the activation itself.
    melon.GetObject().SetActive(true);
    EXPECT_FLOAT_EQ(melon.fallSpeed, melon.baseFallSpeed);
    EXPECT_FLOAT_EQ(melon.rotationSpeed, 360.0f);
    EXPECT_FALSE(melon.GetObject().FindDescendant("SpeedParticle")->IsActiveSelf());
}

TEST(FruitKinds, EachKindGoesBackToThePoolNamedAfterIt) {
    FruitFixture f;
    for (const EnemyType kind : {EnemyType::Apple, EnemyType::Banana, EnemyType::GoldApple, EnemyType::MiniApple,
                                 EnemyType::Melon, EnemyType::AbocadoLength, EnemyType::AbocadoWidth,
                                 EnemyType::WaterMelon, EnemyType::Orange, EnemyType::Grape, EnemyType::Coconut}) {
        SCOPED_TRACE(ToString(kind));
        Enemy& fruit = f.InReach(kind);
        // Emptied after the spawn, so an error counted below belongs to the death or the return,
        // as with a wrong pool name.
        f.log.Clear();
        // The width avocado blocks a slash at 0 degrees and would survive, so it gets 90; the
        // length avocado needs the 0 that the rest receive.
        fruit.TakeDamage(100.0f, {}, kind == EnemyType::AbocadoWidth ? 90.0f : 0.0f, false, 0.0f);
        ASSERT_TRUE(fruit.IsDead());
        f.RunScaledSeconds(0.15);
        EXPECT_FALSE(fruit.GetObject().IsActiveSelf());
        EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0) << "returned to its own pool";
    }
}

// The scene's own tutorial, begun and moved on to the step a test needs.
class TutorialHooks : public testing::Test {
protected:
    TutorialHooks() : tutorial(*TutorialManager::instance) {}

    /// The step waiting for its action, once the clear message of an earlier one has ended.
    void BeginStep(int step) {
        // Waits for two things: the tutorial must have begun, and no clear message may be showing,
        // or Completed would be true before the test acts.
        f.world.RunUntil([&] { return !tutorial.isTutorial && tutorial.currentTutorialIndex >= 0; });
        // NextTutorial moves on by one, so the index is set one short: for step 3 it becomes 2
        // first.
        tutorial.currentTutorialIndex = step - 1;
        tutorial.NextTutorial();
    }
    /// A completed step shows its clear message.
    bool Completed() const { return tutorial.isTutorial; }

    // Must stay declared before `tutorial`. Members are built in this order, and the scene has to
    // exist before the constructor reads TutorialManager::instance.
    FruitFixture f{Chapter::Chapter1, IngameFixture::Tutorial::Played};
    TutorialManager& tutorial;
};

TEST_F(TutorialHooks, AnAppleShowsItsMarkerInStepThreeAndAnyHitOnItCompletesTheStep) {
    BeginStep(2);
    Enemy& apple = f.Spawn(EnemyType::Apple, 0.0f, 6.0f);
    // Holds the apple at height 6, above its reach, for as long as the steps take to change.
    apple.fallSpeed = 0.0f;
    engine::SceneObject& marker = *static_cast<Apple&>(apple).tutorialMidPoint;
    f.world.Frame();
    EXPECT_FALSE(marker.IsActiveSelf());
    BeginStep(3);
    f.world.Frame();
    EXPECT_TRUE(marker.IsActiveSelf());

    apple.TakeDamage(1.0f, {}, 90.0f, false, 0.0f);
    EXPECT_TRUE(Completed()) << "even a hit out of reach";

    BeginStep(3);
    // Brought into reach this time, and given a frame to notice it, so the hit kills and the
    // return to the pool can be watched.
    apple.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    f.world.Frame();
    apple.TakeDamage(100.0f, {}, 90.0f, false, 0.0f);
    EXPECT_TRUE(Completed());
    f.RunScaledSeconds(0.15);
    EXPECT_FALSE(apple.GetObject().IsActiveSelf());
    EXPECT_FALSE(marker.IsActiveSelf()) << "hidden when the apple is back in its pool";
}

TEST_F(TutorialHooks, AMiniAppleDyingInStepOneOrTwoCompletesItOnceBackInItsPool) {
    // Steps 0 and 3 are the counterexamples: the same death there must complete nothing.
    for (const int step : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        BeginStep(step);
        Enemy& mini = f.InReach(EnemyType::MiniApple);
        mini.TakeDamage(100.0f, {}, 90.0f, false, 0.0f);
        EXPECT_FALSE(Completed()) << "not at the death itself";
        // The step completes with the return to the pool, a moment after the death, so checking
        // earlier would miss it.
        f.world.RunUntil([&] { return !mini.GetObject().IsActiveSelf(); });
        EXPECT_EQ(Completed(), step == 1 || step == 2);
    }
}

}  // namespace
}  // namespace game
