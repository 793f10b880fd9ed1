/*
 * Fires each active skill through SkillManager::OnSkill in the full game scene and watches the
 * gauge, the dimming, the fruit and the skill's own objects over time. SkillFixture prepares a
 * skill and a full gauge; the parameterized tests cover what the four skills share, and the rest
 * cover one skill's effect each. Durations are measured by running frames, so they are compared
 * with a tolerance of a frame or two.
 */
#include "game/combat/SkillManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "game/combat/Dagger.h"
#include "game/combat/EnemyFactory.h"
#include "game/flow/GameManager.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

using engine::LogLevel;
using game::Enemy;
using game::SkillType;

constexpr double kOneFrame = SwipeFixture::kFrame;

/// The real scene with a finger, the current skill set to `type` and its gauge full.
class SkillFixture : public SwipeFixture {
public:
    // The base fixture has already built the scene here, so the manager and the swipe exist. The
    // gauge is filled because OnSkill does nothing below the maximum.
    explicit SkillFixture(SkillType type) {
        auto record = std::make_shared<game::SkillData>();
        record->skillType = type;
        Skills().currentSkilldata = record;
        FillGauge();
    }

    static game::SkillManager& Skills() { return *game::SkillManager::instance; }
    void FillGauge() const { Swipe().currentSkillGage = Swipe().maxSkillGage; }
    /// Fruit `index` at `at`, falling at its designer speed.
    Enemy& Falling(std::size_t index, engine::Vector2 at) {
        Enemy& fruit = Place(index, at);
        fruit.fallSpeed = fruit.baseFallSpeed;
        return fruit;
    }
    /// A quick horizontal slash through `at`, beside the fruit's critical spot.
    void SlashThrough(engine::Vector2 at) { Stroke({{at.x - 1.0f, at.y + 0.4f}, {at.x + 1.0f, at.y + 0.4f}}); }
    bool Dimmed() const { return Swipe().skillDimdImage->IsActiveSelf(); }
    // Counts active daggers alone, so one that exists but is switched off is not taken for a
    // thrown one.
    int DaggersOut() const {
        int count = 0;
        for (const game::Dagger* dagger : game.world.FindObjectsOfType<game::Dagger>()) {
            count += dagger->GetObject().IsActiveInScene() ? 1 : 0;
        }
        return count;
    }
};

/// What every one of the four shares: the gauge emptied, the dimming for the skill's time, the
/// swipe blocked or not, the time scale untouched.
struct SkillCase {
    // Also used as the test's name suffix, so it must be unique and hold only characters that
    // googletest allows there.
    const char* name;
    SkillType type;
    bool blocksSwiping;
    // How long the dimming lasts, which need not be the whole effect: the black hole dims for 0.3
    // s but stays for 2.3 s.
    double dimSeconds;
};

class SkillStart : public testing::TestWithParam<SkillCase> {};

TEST_P(SkillStart, FiresFromAFullGaugeWithTheSharedLookForItsTime) {
    const SkillCase& c = GetParam();
    SkillFixture f(c.type);
    f.Place(0, {0.0f, 0.0f});
    // Sounds played while the scene was set up would otherwise count towards the two checked
    // below.
    f.game.audio->plays.clear();
    SkillFixture::Skills().OnSkill();
    EXPECT_EQ(f.Swipe().currentSkillGage, 0.0f) << "the gauge is emptied";
    EXPECT_EQ(f.game.PlaysOf("시계"), 1u);
    EXPECT_EQ(f.game.PlaysOf("크리티컬"), 1u);
    EXPECT_TRUE(f.Dimmed());
    EXPECT_EQ(f.Swipe().isSkilling, c.blocksSwiping);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    const double start = engine::Time::NowPrecise();
    // The limit of 600 frames makes a skill that never ends fail the test instead of hanging it.
    ASSERT_TRUE(f.game.world.RunUntil([&] { return !f.Dimmed(); }, 600));
    // The end is noticed on a frame boundary, so up to two frames of difference are allowed.
    EXPECT_NEAR(engine::Time::NowPrecise() - start, c.dimSeconds, 2 * kOneFrame);
    EXPECT_FALSE(f.Swipe().isSkilling);
    EXPECT_FALSE(f.game.Run().clock->IsActiveSelf());
}

TEST_P(SkillStart, DoesNothingFromAGaugeShortOfFull) {
    SkillFixture f(GetParam().type);
    // One point short is the nearest miss, so this pins the rule to a full gauge and not a nearly
    // full one.
    f.Swipe().currentSkillGage = f.Swipe().maxSkillGage - 1.0f;
    SkillFixture::Skills().OnSkill();
    EXPECT_EQ(f.Swipe().currentSkillGage, f.Swipe().maxSkillGage - 1.0f) << "the points are kept";
    EXPECT_FALSE(f.Dimmed());
    EXPECT_FALSE(f.game.Run().blackHole->IsActiveSelf());
    EXPECT_EQ(f.DaggersOut(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ActiveSkills, SkillStart,
    testing::Values(SkillCase{"TimeReversal", SkillType::TimeReversal, true, 2.0},
                    SkillCase{"AbsoluteFrostZone", SkillType::AbsoluteFrostZone, false, 1.0},
                    SkillCase{"KunaiBarrage", SkillType::KunaiBarrage, false, 0.3},
                    SkillCase{"BlackHole", SkillType::BlackHole, false, 0.3}),
    [](const testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

// Timeline in real seconds: rising is measured at 1.0, a slash is tried up to 1.3, and by 2.3 the
// two-second skill is over and the fall speeds are back.
TEST(ActiveSkills, TimeReversalSendsTheFruitUpForTwoSecondsWithoutASwipeThenDownAtTheirBaseSpeed) {
    SkillFixture f(SkillType::TimeReversal);
    Enemy& a = f.Falling(0, {-1.5f, 0.0f});
    Enemy& b = f.Falling(1, {0.0f, 0.5f});
    Enemy& c = f.Falling(2, {1.5f, 1.0f});
    f.Frames(1);
    SkillFixture::Skills().OnSkill();
    EXPECT_TRUE(f.game.Run().clock->IsActiveSelf());
    const float bY = b.GetTransform().Position().y;
    // At its base speed for one second the fruit should climb by exactly that speed's number of
    // units, so the height gained is compared with baseFallSpeed times 1.
    f.game.world.RunForRealSeconds(1.0);
    EXPECT_NEAR(b.GetTransform().Position().y - bY, b.baseFallSpeed * 1.0f, 0.05f) << "rising at its own speed";
    for (const Enemy* fruit : {&a, &c}) {
        EXPECT_EQ(fruit->fallSpeed, -fruit->baseFallSpeed);
    }
    // Read after the climb, because the slash has to pass where the fruit is now for the missing
    // damage to mean that the swipe is blocked.
    const engine::Vector2 at = b.GetTransform().Position().XY();
    const float hp = b.currentHP;
    f.SlashThrough(at);
    f.game.world.RunForRealSeconds(0.3);
    EXPECT_EQ(b.currentHP, hp) << "no swipe while time runs back";

    f.game.world.RunForRealSeconds(1.0);
    for (const Enemy* fruit : {&a, &b, &c}) {
        EXPECT_EQ(fruit->fallSpeed, fruit->baseFallSpeed) << "falling again at the base speed";
    }
    f.SlashThrough(b.GetTransform().Position().XY());
    f.game.world.RunForRealSeconds(0.3);
    EXPECT_LT(b.currentHP, hp) << "swiping works again";
}

TEST(ActiveSkills, AbsoluteFrostZoneHalvesTheFallOfTheFruitAliveForASecondAndLeavesSwipingFree) {
    SkillFixture f(SkillType::AbsoluteFrostZone);
    Enemy& a = f.Falling(0, {-1.0f, 1.0f});
    Enemy& b = f.Falling(1, {1.0f, 1.0f});
    f.Frames(1);
    SkillFixture::Skills().OnSkill();
    // Created after OnSkill and then added to the alive list, so it is a living enemy that the
    // skill did not see when it started. It must keep its full speed.
    Enemy& newcomer = *f.game.Stage().enemyFactory->CreateEnemy(game::EnemyType::Apple, {0.0f, 2.0f, 0.0f}, 0.0f);
    f.game.Stage().aliveEnemies.emplace_back(&newcomer);
    f.Frames(2);
    EXPECT_FLOAT_EQ(a.fallSpeed, a.baseFallSpeed / 2.0f);
    EXPECT_FLOAT_EQ(b.fallSpeed, b.baseFallSpeed / 2.0f);
    EXPECT_FLOAT_EQ(newcomer.fallSpeed, newcomer.baseFallSpeed) << "only the fruit alive at the start";

    const float hp = a.currentHP;
    f.SlashThrough(a.GetTransform().Position().XY());
    // Still inside the skill's one second, so this cut lands while the zone is active. The further
    // second below carries the clock past its end.
    f.game.world.RunForRealSeconds(0.3);
    EXPECT_LT(a.currentHP, hp) << "the swipe cuts at once";

    f.game.world.RunForRealSeconds(1.0);
    EXPECT_FLOAT_EQ(a.fallSpeed, a.baseFallSpeed);
    EXPECT_FLOAT_EQ(b.fallSpeed, b.baseFallSpeed);
}

TEST(ActiveSkills, KunaiBarrageThrowsOneDaggerFromEachOfTheSixPositions) {
    SkillFixture f(SkillType::KunaiBarrage);
    // Given 100 hit points, so any dagger that lands shows as a drop below 100.
    Enemy& fruit = f.Place(0, {0.0f, -1.0f}, 100.0f);
    f.Frames(1);
    // Asserted first, since the count of six daggers rests on there being six positions to throw
    // from.
    ASSERT_EQ(f.Avatar().daggerPos.size(), 6u);
    SkillFixture::Skills().OnSkill();
    EXPECT_EQ(f.DaggersOut(), 6) << "twelve asked for, one per position";
    EXPECT_TRUE(f.game.world.RunUntil([&] { return fruit.currentHP < 100.0f; }, 600)) << "they find the fruit";
}

TEST(ActiveSkills, BlackHoleDrawsTheFruitInForTwoSecondsAndAThirdThenVanishes) {
    SkillFixture f(SkillType::BlackHole);
    engine::SceneObject& hole = *f.game.Run().blackHole;
    // Level with the hole and to its side, so the pull shows up as a growing x.
    Enemy& fruit = f.Place(0, {-2.0f, hole.GetTransform().Position().y});
    f.Frames(1);
    SkillFixture::Skills().OnSkill();
    EXPECT_TRUE(hole.IsActiveSelf());
    // These ten frames belong to the hole's lifetime but pass before the clock is read, so they
    // are added back to the measured time below.
    f.Frames(10);
    EXPECT_GT(fruit.GetTransform().Position().x, -2.0f) << "drawn towards the hole";
    const double start = engine::Time::NowPrecise();
    ASSERT_TRUE(f.game.world.RunUntil([&] { return !hole.IsActiveSelf(); }, 600));
    EXPECT_NEAR(engine::Time::NowPrecise() - start + 10 * kOneFrame, 2.3, 2 * kOneFrame);
}

TEST(ActiveSkills, LeavingTheRunMidSkillEndsItsRoutinesWithTheScene) {
    SkillFixture f(SkillType::TimeReversal);
    f.Place(0, {0.0f, 0.0f});
    SkillFixture::Skills().OnSkill();
    // Five frames in, the two-second skill is still running when the scene is left.
    f.Frames(5);
    f.game.world.RegisterScene("Elsewhere", [](engine::World&) {});
    f.game.Run().RoadScene("Elsewhere");
    // Three seconds outlast the whole skill, so a routine that survived the scene change would
    // have reached its remaining steps by now and logged an error if their objects were gone.
    f.game.world.RunForRealSeconds(3.0);
    EXPECT_EQ(f.game.world.ActiveSceneName(), "Elsewhere");
    EXPECT_EQ(f.game.log.Count(LogLevel::Error), 0) << "no skill step reached for the scene it started in";
    EXPECT_TRUE(game::SkillManager::instance.IsAlive()) << "the service itself stays";
}

}  // namespace
