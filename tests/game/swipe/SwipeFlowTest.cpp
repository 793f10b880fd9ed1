/*
 * Drives the swipe of the real in-game scene with a scripted finger and pins its rules: which
 * crossings become cuts, when planned hits land, what ends a swipe, what a gate holds back, and
 * what a landed hit deals, spawns and pays. The usual pattern is to place still fruits, set the
 * swipe's numbers, stroke, and run frames, because cuts are recorded while the finger is down and
 * dealt from the end of the swipe on. The cooldown and the time limit run on real time, the
 * sequence of hits on scaled time. A swipeCount of 64 keeps the sheath limit out of tests about
 * other rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Player.h"
#include "game/combat/Swipe.h"
#include "game/flow/LevelManager.h"
#include "game/flow/TutorialManager.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Enemy;

// Times are sampled between frames, so a measured moment can be off by up to one frame of 0.02 s;
// the extra 1e-6 absorbs rounding.
constexpr double kOneFrame = SwipeFixture::kFrame + 1e-6;
// A stroke this far from a fruit's centre cuts it but misses its critical spot.
constexpr float kBeside = 0.4f;

/// Runs frames and writes down, for each watched fruit, the scaled time of every drop of its hit
/// points, and every place the avatar stood.
struct Watch {
    // The hit points at construction are the baseline, so a Watch must be built before the frame
    // that deals the first hit. It holds plain pointers, and the fruits must outlive it.
    explicit Watch(std::vector<Enemy*> watched) : fruits(std::move(watched)) {
        for (Enemy* fruit : fruits) {
            last.push_back(fruit->currentHP);
        }
        hits.resize(fruits.size());
    }
    void Look(const game::Player& avatar) {
        for (std::size_t i = 0; i < fruits.size(); ++i) {
            // Only a drop is recorded; a rise just moves the baseline. Two hits on one fruit
            // within a single frame show up as one drop, so the final hit points are needed to
            // tell them apart.
            if (fruits[i]->currentHP < last[i]) {
                hits[i].push_back(engine::Time::NowPrecise());
            }
            last[i] = fruits[i]->currentHP;
        }
        places.push_back(avatar.GetTransform().Position());
    }
    void Run(SwipeFixture& f, int frames) {
        for (int i = 0; i < frames; ++i) {
            f.Frames(1);
            Look(f.Avatar());
        }
    }
    /// The first frame, from `from` on, in which the avatar stood at `point`.
    std::size_t StoodAt(Vector3 point, std::size_t from) const {
        for (std::size_t i = from; i < places.size(); ++i) {
            if (Vector3::Distance(places[i], point) < 1e-4f) {
                return i;
            }
        }
        // No match gives places.size(), which callers rule out with EXPECT_LT. The search includes
        // `from` itself, so feeding the last result back in checks the order while letting two
        // points share a frame.
        return places.size();
    }

    // fruits, last and hits share one index per fruit; places grows by one entry with each call of
    // Look().
    std::vector<Enemy*> fruits;
    std::vector<float> last;
    std::vector<std::vector<double>> hits;
    std::vector<Vector3> places;
};

TEST(SwipeFlow, AStrokeAcrossThreeFruitsSlowsTimeThenLandsItsHitsAfterReleaseInStrokeOrder) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    // The centres lie by turns 0.4 above and below the line y = 0, so one straight stroke cuts all
    // three and still misses their critical spots.
    Enemy& left = f.Place(0, {-1.5f, kBeside});
    Enemy& middle = f.Place(1, {0.0f, -kBeside});
    Enemy& right = f.Place(2, {1.5f, kBeside});

    f.Press({-2.6f, 0.0f});
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.7f);
    for (float x : {-1.6f, -0.6f, 0.4f, 1.4f, 2.4f}) {
        f.MoveTo({x, 0.0f});
    }
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.7f) << "slow while the finger is down";
    ASSERT_EQ(f.Swipe().HitOrderList().size(), 3u);
    EXPECT_EQ(f.Swipe().HitOrderList()[0].enemy.Get(), &left);
    EXPECT_EQ(f.Swipe().HitOrderList()[1].enemy.Get(), &middle);
    EXPECT_EQ(f.Swipe().HitOrderList()[2].enemy.Get(), &right);
    // The finger rests without lifting. Ten frames are 0.14 s of scaled time at 0.7, long enough
    // for hits to show if recording a cut also started them.
    f.Frames(10);
    for (const Enemy* fruit : {&left, &middle, &right}) {
        EXPECT_FLOAT_EQ(fruit->currentHP, 100.0f) << "nothing is dealt while the finger is down";
    }

    Watch watch({&left, &middle, &right});
    f.Release();
    const double released = engine::Time::NowPrecise();
    // The release frame itself deals the first hit, so it is looked at before more frames run.
    // Otherwise that hit would be written down a frame late and the start of the dash could be
    // missed.
    watch.Look(f.Avatar());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "normal time from the release";
    watch.Run(f, 30);

    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(watch.hits[i].size(), 1u) << "fruit " << i;
        EXPECT_FLOAT_EQ(watch.fruits[i]->currentHP, 70.0f);
        // Hits follow each other by 0.1 s of scaled time, so the three are expected 0, 0.1 and 0.2
        // s after the release.
        EXPECT_NEAR(watch.hits[i][0] - released, 0.1 * static_cast<double>(i), kOneFrame) << "fruit " << i;
    }
    std::size_t frame = watch.StoodAt(Vector3(-2.6f, 0.0f, 0.0f), 0);
    EXPECT_LT(frame, watch.places.size()) << "the dash starts where the swipe did";
    for (const game::Swipe::HitEntry& hit : f.Swipe().HitOrderList()) {
        // The search resumes at the frame where the previous point was found, so hits visited out
        // of order fail.
        frame = watch.StoodAt(hit.point, frame);
        EXPECT_LT(frame, watch.places.size()) << "the avatar stands at every hit, in order";
    }
}

/// A zig-zag through one fruit at the origin: `crossings` vertical strokes through it, up and down
/// by turns, `frameGap` frames apart.
struct ZigZagCase {
    const char* name;
    float hp;
    float attackPower;
    int crossings;
    int frameGap;
    int expectedCuts;
};

class ZigZag : public testing::TestWithParam<ZigZagCase> {};

TEST_P(ZigZag, RegistersTheCutsTheFiltersLetThrough) {
    const ZigZagCase& c = GetParam();
    SwipeFixture f;
    // Well above the 20 crossings of the longest case, so the sheath limit cannot end the swipe
    // before the filter under test acts.
    f.Swipe().swipeCount = 64;
    f.Swipe().attackPower = c.attackPower;
    Enemy& fruit = f.Place(0, {0.0f, 0.0f}, c.hp);

    f.Press({kBeside, 1.2f});
    for (int i = 0; i < c.crossings; ++i) {
        // A little to the side each time, so the cuts never lie on one line.
        f.MoveTo({kBeside + 0.01f * static_cast<float>(i % 3), i % 2 == 0 ? -1.2f : 1.2f});
        // MoveTo() has already run one frame, so a gap of 3 needs two more, and a gap of 1 needs
        // none.
        f.Frames(c.frameGap - 1);
    }
    EXPECT_EQ(static_cast<int>(f.Swipe().HitOrderList().size()), c.expectedCuts);
    EXPECT_EQ(static_cast<int>(fruit.cutPoints.size()), c.expectedCuts);
    f.Release();
}

// At 0.02 s apart, crossings 0, 3 and 6 of the seven count, each 0.06 s after the last. With a gap
// of 3 frames the cooldown drops none, so 20 crossings run into the cap of 16. On 10 hit points,
// an attack of 10 leaves 10 - 10 = 0 and the guard stops there; an attack of 9 leaves 1, allows a
// second cut, and stops at -8.
INSTANTIATE_TEST_SUITE_P(
    SwipeFlow, ZigZag,
    testing::Values(
        // Crossings 0.02 s apart: one in three is past the 0.05 s cooldown of real time.
        ZigZagCase{"CooldownOfRealTime", 1000.0f, 10.0f, 7, 1, 3},
        ZigZagCase{"SixteenCutsAtMost", 1000.0f, 10.0f, 20, 3, 16},
        // A fruit of 10 hit points: one planned cut of 10 kills it, two of 9 are needed.
        ZigZagCase{"OverkillGuardAtTen", 10.0f, 10.0f, 4, 3, 1},
        ZigZagCase{"OverkillGuardComparesWithZero", 10.0f, 9.0f, 4, 3, 2}),
    [](const testing::TestParamInfo<ZigZagCase>& info) { return info.param.name; });

TEST(SwipeFlow, ACrossingTheOverkillGuardDropsStillRestartsTheCooldown) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    // Attack 10 on 10 hit points: the first planned cut leaves 0, so the guard drops crossings
    // until the hit points are raised further down.
    f.Swipe().attackPower = 10.0f;
    Enemy& fruit = f.Place(0, {0.0f, 0.0f}, 10.0f);
    f.Press({kBeside, 1.2f});
    f.MoveTo({kBeside, -1.2f});  // the one cut the guard allows
    f.Frames(2);
    f.MoveTo({kBeside, 1.2f});  // 0.06 s later: dropped by the guard
    fruit.currentHP = 1000.0f;  // from here on the guard lets every crossing through
    f.MoveTo({kBeside + 0.01f, -1.2f});  // 0.08 s after the cut, but 0.02 s after the dropped crossing
    EXPECT_EQ(f.Swipe().HitOrderList().size(), 1u);
    f.Frames(2);
    // This is 0.14 s after the first cut and 0.08 s after the dropped crossing, so the cooldown
    // has run out and the second cut registers.
    f.MoveTo({kBeside + 0.02f, 1.2f});
    EXPECT_EQ(f.Swipe().HitOrderList().size(), 2u);
}

/// Two strokes across one fruit in the same direction, the second one `offset` units beside and
/// `degrees` off the first.
struct DuplicateCase {
    const char* name;
    float offset;
    float degrees;
    bool counts;
};

class NearDuplicate : public testing::TestWithParam<DuplicateCase> {};

TEST_P(NearDuplicate, ASecondCutCountsWhenItIsFarEnoughOffTheFirst) {
    const DuplicateCase& c = GetParam();
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    f.Place(0, {0.0f, 0.0f}, 1000.0f);
    f.Press({-1.2f, 0.0f});
    f.MoveTo({1.2f, 0.0f});
    // Back to the left slowly: too slow to cast, and past the cooldown.
    for (float x = 1.2f; x > -1.2f; x -= 0.08f) {
        f.MoveTo({x, 0.0f});
    }
    // The second stroke enters the fruit's circle (radius 0.45) `offset` above the first cut's line.
    const float turn = c.degrees * 3.14159265f / 180.0f;
    const Vector2 dir{std::cos(turn), std::sin(turn)};
    // The point on the left of the circle at height `offset`. For 0.1, x = -sqrt(0.2025 - 0.01),
    // about -0.439, which is roughly 0.1 from the first cut's entry at (-0.45, 0). An offset above
    // 0.45 would have no such point.
    const Vector2 entry{-std::sqrt(0.45f * 0.45f - c.offset * c.offset), c.offset};
    // The stroke starts 0.8 units before the entry, outside the circle, and ends 2.0 units past
    // it. That is more than the diameter of 0.9, so the fast move is one complete crossing.
    f.MoveTo(entry - dir * 0.8f);
    f.MoveTo(entry + dir * 2.0f);
    EXPECT_EQ(f.Swipe().HitOrderList().size(), c.counts ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(SwipeFlow, NearDuplicate,
                         testing::Values(DuplicateCase{"CloseAndAlike", 0.1f, 5.0f, false},
                                         DuplicateCase{"FarEnoughBeside", 0.13f, 5.0f, true},
                                         DuplicateCase{"TurnedEnough", 0.1f, 9.0f, true}),
                         [](const testing::TestParamInfo<DuplicateCase>& info) { return info.param.name; });

TEST(SwipeFlow, TheSheathLimitReleasesAtTheEndOfTheFrameWhileTheFingerStaysDown) {
    SwipeFixture f;
    f.Swipe().swipeCount = 2;
    std::vector<Enemy*> fruits = {&f.Place(0, {-1.0f, kBeside}), &f.Place(1, {0.0f, kBeside}),
                                  &f.Place(2, {1.0f, kBeside})};
    f.Press({-2.0f, 0.0f});
    f.MoveTo({2.0f, 0.0f});  // one cast across all three
    EXPECT_EQ(f.Swipe().HitOrderList().size(), 3u) << "the rest of the cast is still registered";
    EXPECT_FALSE(f.Swipe().IsSwiping());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(f.game.log.Has(engine::LogLevel::Info, "Swipe forcibly ended (sheath limit reached)"));
    EXPECT_FLOAT_EQ(fruits[0]->currentHP, 70.0f) << "the first hit lands as the swipe is released";

    // Read after the first hit has landed, so the rise of 2 checked below belongs to the other two
    // hits at 1 each. A replay at the real release would push it higher.
    const float gauge = f.Swipe().currentSkillGage;
    f.MoveTo({2.0f, 2.0f});
    f.Frames(20);
    f.Release();
    f.Frames(20);
    for (Enemy* fruit : fruits) {
        EXPECT_FLOAT_EQ(fruit->currentHP, 70.0f) << "each hit once, none again at the release";
    }
    EXPECT_FLOAT_EQ(f.Swipe().currentSkillGage, gauge + 2.0f);
}

TEST(SwipeFlow, AfterAForcedReleaseTheDashEndsHeadingForWhereTheFingerIsLifted) {
    SwipeFixture f;
    f.Swipe().swipeCount = 2;
    for (std::size_t i = 0; i < 3; ++i) {
        f.Place(i, {-1.0f + static_cast<float>(i), kBeside});
    }
    f.Press({-2.0f, 0.0f});
    f.MoveTo({2.0f, 0.0f});
    ASSERT_FALSE(f.Swipe().IsSwiping()) << "forcibly released at the third cut";
    // The finger moves on after the forced release, and the place where it lifts decides the end
    // of the dash. The stroke ran along y = 0, so following it to (2, 0) could not give a rise of
    // more than 1 unit.
    f.MoveTo({2.0f, 3.0f});
    f.Release();
    const Vector3 lastHit = f.Swipe().HitOrderList().back().point;
    f.Frames(40);
    const Vector3 rest = f.Avatar().GetTransform().Position();
    EXPECT_GT(rest.y - lastHit.y, 1.0f) << "up toward the lift at (2, 3), not along to (2, 0)";
}

TEST(SwipeFlow, AThreeSecondHoldEndsTheSwipeAndStartsItsHits) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    Enemy& fruit = f.Place(0, {0.0f, kBeside});
    f.Press({-1.2f, 0.0f});
    f.MoveTo({1.2f, 0.0f});
    // Press() and MoveTo() ran one frame each, so taking one frame off the current time gives the
    // time of the press frame, from which the 3 seconds count.
    const double pressed = engine::Time::RealTimePrecise() - SwipeFixture::kFrame;
    f.game.RealSecondsUntil([&] { return !f.Swipe().IsSwiping(); });
    EXPECT_NEAR(engine::Time::RealTimePrecise() - pressed, 3.0, kOneFrame);
    EXPECT_TRUE(f.game.log.Has(engine::LogLevel::Info, "Swipe auto-ended after 3 seconds"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(fruit.currentHP, 70.0f) << "the hit lands at the time limit, before any release";
}

struct CriticalCase {
    const char* name;
    float strokeY;
    float expectedHp;
};

class CriticalCut : public testing::TestWithParam<CriticalCase> {};

TEST_P(CriticalCut, NearTheMidpointDealsTheCriticalDamage) {
    const CriticalCase& c = GetParam();
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    f.Swipe().attackPower = 10.0f;
    // With these numbers a critical cut deals 10 × 2 + 5 = 25 and leaves 75 of 100, while a plain
    // one deals 10 and leaves 90.
    f.Swipe().criticalPlusDamage = 5.0f;
    Enemy& fruit = f.Place(0, {0.0f, 0.0f});
    f.Stroke({{-1.2f, c.strokeY}, {1.2f, c.strokeY}});
    f.Frames(5);
    EXPECT_FLOAT_EQ(fruit.currentHP, c.expectedHp);
    EXPECT_FALSE(fruit.midpoint->IsActiveSelf()) << "the critical spot shows only during a swipe";
}

// The strokes at 0.34 and 0.4 from the centre bracket the edge of the critical radius. The outer
// one equals kBeside, the distance other tests rely on for plain hits.
INSTANTIATE_TEST_SUITE_P(SwipeFlow, CriticalCut,
                         testing::Values(CriticalCase{"ThroughTheMidpoint", 0.0f, 75.0f},
                                         CriticalCase{"WithinTheRadius", 0.34f, 75.0f},
                                         CriticalCase{"BesideTheRadius", 0.4f, 90.0f}),
                         [](const testing::TestParamInfo<CriticalCase>& info) { return info.param.name; });

TEST(SwipeFlow, ATapEndsWithNoHitsAndNormalTime) {
    SwipeFixture f;
    f.Place(0, {0.0f, 0.0f});
    // A single point makes a press and a release with no move between them, right on the fruit:
    // touching a fruit is not a cut.
    f.Stroke({{0.0f, 0.0f}});
    EXPECT_TRUE(f.Swipe().HitOrderList().empty());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(f.Swipe().IsSwiping());
}

// A swipe with one cut of 30 on a fruit of 100 hit points, landed and done.
void OneLandedCut(SwipeFixture& f, Enemy& fruit) {
    // The stroke's x range is fixed, so the fruit must stand near x = 0, and the attack must still
    // be 30. A failed ASSERT returns from this helper only; the calling test goes on.
    const float y = fruit.GetTransform().Position().y + kBeside;
    f.Stroke({{-1.2f, y}, {1.2f, y}});
    f.Frames(10);
    ASSERT_FLOAT_EQ(fruit.currentHP, 70.0f);
}

TEST(SwipeFaults, AReleaseOfAPressTheGateSwallowedReplaysNothing) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    Enemy& fruit = f.Place(0, {0.0f, 0.0f});
    OneLandedCut(f, fruit);
    const float gauge = f.Swipe().currentSkillGage;

    // The press frame runs with the panel flag set, so the swipe does not see the press, and the
    // release later arrives alone. Dealing the earlier cut again would take the fruit from 70 to
    // 40 and raise the gauge, which is why both are checked.
    game::PerkManager::instance->isPerkPanel = true;
    f.Press({0.0f, 2.0f});
    game::PerkManager::instance->isPerkPanel = false;
    engine::Time::SetTimeScale(1.0f);
    f.Frames(3);
    f.Release();
    f.Frames(10);
    EXPECT_FLOAT_EQ(fruit.currentHP, 70.0f);
    EXPECT_FLOAT_EQ(f.Swipe().currentSkillGage, gauge);
}

TEST(SwipeFaults, AReleaseAfterTheTimeLimitReplaysNothing) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    Enemy& fruit = f.Place(0, {0.0f, kBeside});
    f.Press({-1.2f, 0.0f});
    f.MoveTo({1.2f, 0.0f});
    // The time limit ends the swipe and deals its hit with the finger still down. The gauge is
    // read after that, so the late release has to leave both values alone.
    f.game.RealSecondsUntil([&] { return !f.Swipe().IsSwiping(); });
    f.Frames(10);
    ASSERT_FLOAT_EQ(fruit.currentHP, 70.0f);
    const float gauge = f.Swipe().currentSkillGage;
    f.Release();
    f.Frames(10);
    EXPECT_FLOAT_EQ(fruit.currentHP, 70.0f);
    EXPECT_FLOAT_EQ(f.Swipe().currentSkillGage, gauge);
}

TEST(SwipeFaults, ANewPressDuringTheDashLeavesTheLastSwipesHitsAsTheyWere) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    std::vector<Enemy*> first = {&f.Place(0, {-1.5f, kBeside}), &f.Place(1, {0.0f, kBeside}),
                                 &f.Place(2, {1.5f, kBeside})};
    // With its centre at y = -1.6 it is out of reach of the first stroke along y = 0, and the
    // second one along y = -2 passes 0.4 beside its centre for a plain hit.
    Enemy& other = f.Place(3, {0.0f, kBeside - 2.0f});
    f.Stroke({{-2.6f, 0.0f}, {-0.9f, 0.0f}, {0.8f, 0.0f}, {2.4f, 0.0f}});
    ASSERT_FLOAT_EQ(first[0]->currentHP, 70.0f);

    // The next swipe cuts another fruit while the first one's hits are still landing.
    f.Stroke({{-1.2f, -2.0f}, {1.2f, -2.0f}});
    // The second stroke took three frames, at most 0.06 s of scaled time, and hits are 0.1 s
    // apart. Two hits of the first swipe were therefore still due when the second one was
    // released.
    f.Frames(30);
    for (Enemy* fruit : first) {
        EXPECT_FLOAT_EQ(fruit->currentHP, 70.0f) << "every hit of the first swipe lands once";
    }
    EXPECT_FLOAT_EQ(other.currentHP, 70.0f) << "the second swipe's hit lands once";
}

TEST(SwipeFaults, AHitPlannedOnAFruitThatDiedAndCameBackSkipsItsNewLife) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    Enemy& near = f.Place(0, {-1.5f, kBeside});
    Enemy& far = f.Place(1, {1.5f, kBeside});
    f.Press({-2.6f, 0.0f});
    f.MoveTo({-0.4f, 0.0f});
    f.MoveTo({2.4f, 0.0f});
    f.Release();
    // The near fruit is hit in the release frame and the far one 0.1 s later, which leaves time to
    // recycle the far fruit in between.
    ASSERT_FLOAT_EQ(near.currentHP, 70.0f);

    // Before its hit lands, the far fruit dies and the pool hands it out again as a new fruit.
    const float gauge = f.Swipe().currentSkillGage;
    // Switching the object off and on stands for the death and the reuse. Speed and hit points are
    // set afterwards, so the new life stands still at 100 and damage from the old plan would show.
    far.GetObject().SetActive(false);
    far.GetObject().SetActive(true);
    far.fallSpeed = 0.0f;
    far.currentHP = 100.0f;
    f.Frames(10);
    EXPECT_FLOAT_EQ(far.currentHP, 100.0f);
    EXPECT_FLOAT_EQ(f.Swipe().currentSkillGage, gauge + 1.0f) << "the rest of the hit still happens";
}

TEST(SwipeGates, WhileAGateHoldsNothingOfTheSwipeChanges) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    Enemy& fruit = f.Place(0, {0.0f, kBeside});
    f.Press({-1.2f, 0.0f});
    // The manager is created after the press, so the gate closes on a swipe already under way,
    // which has to be held as it is and not ended.
    game::TutorialManager::instance = f.game.world.CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    game::TutorialManager::instance->isTutorial = true;
    f.MoveTo({1.2f, 0.0f});
    EXPECT_TRUE(f.Swipe().HitOrderList().empty()) << "no cast while the tutorial message shows";
    EXPECT_TRUE(f.Swipe().IsSwiping());
    game::TutorialManager::instance->isTutorial = false;
    game::TutorialManager::instance->currentTutorialIndex = 3;
    f.MoveTo({1.2f, 0.0f});  // the stroke from the press point, which the gated frame never saw
    f.Release();
    f.Frames(3);
    // The stroke passes 0.4 beside the centre and would normally deal a plain 30; counted as
    // critical it deals twice that.
    EXPECT_FLOAT_EQ(fruit.currentHP, 100.0f - 60.0f) << "at tutorial step 3 every cut is critical";
    // The instance is static, so without this the tutorial state set here could reach beyond the
    // test.
    game::TutorialManager::instance.Reset();
}

}  // namespace

namespace {

// Walks the whole tree under each scene root. Only objects active in the scene count, so one that
// is switched off on its way back to a pool drops out of the number.
std::size_t ActiveObjects(const SwipeFixture& f, const std::function<bool(const std::string&)>& named) {
    std::size_t count = 0;
    for (const auto& root : f.game.world.Roots()) {
        root->ForEachInTree([&](engine::SceneObject& object) {
            if (named(object.Name()) && object.IsActiveInScene()) {
                ++count;
            }
        });
    }
    return count;
}
// The whole name is compared, so "SwordWave" counts neither "CriticalSwordWave(Clone)" nor
// "GhostSwordWave(Clone)".
std::size_t ActiveCopies(const SwipeFixture& f, const std::string& tag) {
    return ActiveObjects(f, [&](const std::string& name) { return name == tag + "(Clone)"; });
}

/// One landed hit on a fruit of 100 hit points with attack 10, critical ×2 + 5, four fruits
/// attackable on screen and the given perks: what it deals and what it leaves behind.
struct ExtraCase {
    const char* name;
    game::PerkFlag perks;
    bool critical;
    float expectedHp;
    const char* spawned;
    std::size_t spawnedCount;
};

class LandedHitExtras : public testing::TestWithParam<ExtraCase> {};

TEST_P(LandedHitExtras, DealTheirDamageAndSpawnTheirEffects) {
    const ExtraCase& c = GetParam();
    SwipeFixture f;
    game::Swipe& swipe = f.Swipe();
    swipe.swipeCount = 64;
    swipe.attackPower = 10.0f;
    swipe.criticalPlusDamage = 5.0f;
    game::PerkManager::instance->AddPerkFlag(c.perks);
    Enemy& fruit = f.Place(0, {0.0f, 0.0f});
    // Three more fruits at x = -1, 0 and 1, 2.5 units lower: on screen for the perk that counts
    // fruits, but out of the stroke's reach.
    for (std::size_t i = 1; i < 4; ++i) {
        f.Place(i, {-2.0f + static_cast<float>(i), -2.5f});
    }
    const float y = c.critical ? 0.0f : kBeside;
    f.Stroke({{-1.2f, y}, {1.2f, y}});
    // Effects are counted right after the release frame, in which the hit lands. The 0.3 s that
    // follow give delayed damage time to arrive, such as the ghost sword's after 0.2 s.
    EXPECT_EQ(ActiveCopies(f, c.spawned), c.spawnedCount) << c.spawned;
    f.game.world.RunForRealSeconds(0.3);
    EXPECT_FLOAT_EQ(fruit.currentHP, c.expectedHp);
}

// With ScreenEnemyPowerUp the four fruits add 4: a plain hit of 14 leaves 86, and a critical one
// of (10 + 4) × 2 + 5 = 33 leaves 67, so the bonus comes before the doubling. The ghost sword adds
// 5 to the 10, but has not spawned yet when effects are counted, hence its 0. Daggers need a
// critical hit, and DeathFlower takes them from 2 to 4 while the fruit still ends at 75.
INSTANTIATE_TEST_SUITE_P(
    SwipeFlow, LandedHitExtras,
    testing::Values(ExtraCase{"Plain", game::PerkFlag::None, false, 90.0f, "SwordWave", 1},
                    ExtraCase{"PlainCritical", game::PerkFlag::None, true, 75.0f, "CriticalSwordWave", 1},
                    ExtraCase{"ScreenEnemyPowerUp", game::PerkFlag::ScreenEnemyPowerUp, false, 86.0f, "SwordWave", 1},
                    ExtraCase{"ScreenEnemyPowerUpCritical", game::PerkFlag::ScreenEnemyPowerUp, true, 67.0f,
                              "CriticalSwordWave", 1},
                    ExtraCase{"AfterimageSlashHalfDamageLater", game::PerkFlag::AfterimageSlash, false, 85.0f,
                              "GhostSwordWave", 0},
                    // The wave itself then hits the fruit for a tenth of the attack power.
                    ExtraCase{"Waving", game::PerkFlag::Waving, false, 89.0f, "Wave", 1},
                    ExtraCase{"CriticalDagger", game::PerkFlag::CriticalDagger, true, 75.0f, "Dagger", 2},
                    ExtraCase{"CriticalDaggerOnAPlainHit", game::PerkFlag::CriticalDagger, false, 90.0f, "Dagger", 0},
                    ExtraCase{"CriticalDaggerWithDeathFlower",
                              game::PerkFlag::CriticalDagger | game::PerkFlag::DeathFlower, true, 75.0f, "Dagger", 4}),
    [](const testing::TestParamInfo<ExtraCase>& info) { return info.param.name; });

TEST(SwipeFlow, TheGhostSwordFollowsTwoTenthsOfARealSecondLater) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    f.Swipe().attackPower = 10.0f;
    game::PerkManager::instance->AddPerkFlag(game::PerkFlag::AfterimageSlash);
    Enemy& fruit = f.Place(0, {0.0f, 0.0f});
    f.Stroke({{-1.2f, kBeside}, {1.2f, kBeside}});
    // Taken straight after the release frame, in which the main hit landed, so the delay is
    // measured from that hit.
    const double landed = engine::Time::RealTimePrecise();
    ASSERT_FLOAT_EQ(fruit.currentHP, 90.0f);
    f.game.RealSecondsUntil([&] { return fruit.currentHP < 90.0f; });
    EXPECT_NEAR(engine::Time::RealTimePrecise() - landed, 0.2, kOneFrame);
    EXPECT_FLOAT_EQ(fruit.currentHP, 85.0f);
    EXPECT_EQ(ActiveCopies(f, "GhostSwordWave"), 1u);
}

struct CriticalPerkCase {
    const char* name;
    game::PerkFlag perks;
    float strokeY;
    int swipes;
    float expectedHp;
};

class CriticalPerks : public testing::TestWithParam<CriticalPerkCase> {};

TEST_P(CriticalPerks, DecideWhichCutsAreCritical) {
    const CriticalPerkCase& c = GetParam();
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    f.Swipe().attackPower = 10.0f;
    game::PerkManager::instance->AddPerkFlag(c.perks);
    Enemy& fruit = f.Place(0, {0.0f, 0.0f}, 1000.0f);
    // Each swipe repeats the same line on the same fruit and its cut still counts, so the
    // near-duplicate rule does not reach across swipes. The cuts are six frames, 0.12 s, apart,
    // which is past the cooldown.
    for (int i = 0; i < c.swipes; ++i) {
        f.Stroke({{-1.2f, c.strokeY}, {1.2f, c.strokeY}});
        f.Frames(3);
    }
    EXPECT_FLOAT_EQ(fruit.currentHP, c.expectedHp);
}

// The second case strokes through the centre twice, yet both hits stay plain: 1000 - 2 × 10 = 980.
INSTANTIATE_TEST_SUITE_P(
    SwipeFlow, CriticalPerks,
    testing::Values(
        // Cuts 3, 6 and 9 of the scene are critical, one cut a swipe: 6 × 10 + 3 × 20.
        CriticalPerkCase{"ThreeAttackCritCountsAcrossSwipes", game::PerkFlag::ThreeAttackCrit, kBeside, 9, 880.0f},
        CriticalPerkCase{"NotCriticalEvenAtTheMidpoint", game::PerkFlag::NotCritical, 0.0f, 2, 980.0f}),
    [](const testing::TestParamInfo<CriticalPerkCase>& info) { return info.param.name; });

TEST(SwipeFlow, ABossHeadTakesNoSheathYetCountsTowardTheLimit) {
    SwipeFixture f;
    f.Swipe().swipeCount = 1;
    Enemy& head = f.Place(0, {0.0f, kBeside});
    head.isBossHead = true;
    Enemy& fruit = f.Place(1, {0.0f, kBeside - 2.0f});
    f.Press({-1.2f, 0.0f});
    f.MoveTo({1.2f, 0.0f});
    EXPECT_FALSE(f.Swipe().IsSwiping()) << "the head's cut reached the limit of one";
    EXPECT_EQ(ActiveCopies(f, "Sheath"), 0u);
    f.Release();

    f.Stroke({{-1.2f, -2.0f}, {1.2f, -2.0f}});
    // The sheath hangs on the fruit as its newest child, so back() finds it. The fruit must
    // survive the hit for this, since a death sends its sheaths back to their pool.
    ASSERT_EQ(fruit.GetObject().Children().back()->Name(), "Sheath(Clone)");
    EXPECT_EQ(fruit.GetObject().Children().back()->Tag(), "Sheath") << "the death routine looks for the tag";
    const engine::Transform& sheath = fruit.GetObject().Children().back()->GetTransform();
    // The cut runs 0.4 below the centre of a circle of radius 0.45, so it enters at x =
    // -sqrt(0.2025 - 0.16), about -0.206.
    EXPECT_NEAR(sheath.Position().x, -std::sqrt(0.45f * 0.45f - kBeside * kBeside), 1e-3f) << "stuck where the cut entered";
    EXPECT_NEAR(sheath.Position().y, -2.0f, 1e-3f);
    EXPECT_NEAR(sheath.Rotation(), 90.0f, 1e-3f) << "along the cut: its angle 0 plus 90";
}

TEST(SwipeFlow, AKillingSwipeSplitsTheFruitAlongItsCutsSendsItsSheathsBackAndPaysItsShare) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    // The first planned cut of 30 leaves 20 of the 50, so the overkill guard allows a second. The
    // fruit then dies at the second hit, 0.1 s of scaled time after the first.
    Enemy& fruit = f.Place(0, {0.0f, kBeside}, 50.0f);
    f.Press({-1.2f, 0.0f});
    f.MoveTo({1.2f, 0.0f});
    f.MoveTo({1.2f, 0.01f});  // too slow to cast, while the fruit's cooldown runs out
    f.MoveTo({1.2f, 0.02f});
    // This comes 0.06 s after the first cut, past the cooldown, and runs the opposite way, so it
    // counts although the two lines are only 0.02 apart.
    f.MoveTo({-1.2f, 0.02f});
    ASSERT_EQ(f.Swipe().HitOrderList().size(), 2u) << "two cuts of 30 on 50 hit points";
    EXPECT_EQ(ActiveCopies(f, "Sheath"), 2u);
    const int gold = f.game.Run().gainedGold;
    // Gold and EXP are read before the release, so the differences checked at the end are this one
    // fruit's share: 20 / 4 = 5 and 30 / 4 = 7.5.
    const float exp = game::LevelManager::instance->currentExp;

    f.Release();
    f.game.ScaledSecondsUntil([&] { return fruit.IsDead(); });
    EXPECT_EQ(ActiveCopies(f, "Sheath"), 0u) << "the sheaths go back to their pool with the death";
    EXPECT_EQ(ActiveObjects(f, [](const std::string& name) { return name.starts_with("Cut_"); }), 4u)
        << "two cuts, four pieces";
    f.Frames(30);
    EXPECT_FALSE(fruit.GetObject().IsActiveSelf()) << "the fruit is back in its pool";
    EXPECT_EQ(f.game.Run().gainedGold, gold + 5) << "the stage's 20 gold shared by its 4 fruits";
    EXPECT_FLOAT_EQ(game::LevelManager::instance->currentExp, exp + 7.5f) << "and its 30 EXP";
}

}  // namespace

namespace {

class CutSpace : public testing::TestWithParam<bool> {};

// A fruit away from the origin and turned: whichever space the swipe hands its cut in, the
// pieces part along the blade's line, here the line y = 0 across the screen.
TEST_P(CutSpace, PiecesOfAMovedAndTurnedFruitPartAlongTheBladesLine) {
    SwipeFixture f;
    f.Swipe().useLocalCutCoords = GetParam();
    // With 10 hit points the single cut of 30 kills, so the fruit splits along exactly one line.
    Enemy& fruit = f.Place(0, {1.0f, kBeside}, 10.0f);
    // For an unturned fruit at the origin, local and world coordinates are the same numbers and a
    // mix-up would go unnoticed. The offset and the 40 degrees make them differ.
    fruit.GetTransform().SetRotation(40.0f);
    f.Stroke({{-1.0f, 0.0f}, {3.0f, 0.0f}});
    f.game.ScaledSecondsUntil([&] { return fruit.IsDead(); });
    // A piece's local space is the fruit's where it died; the pieces themselves jump away.
    const auto* piece = f.game.Find("Cut_0").GetComponent<engine::SpriteRenderer>();
    // The piece holds its cut in local space. Carrying point and direction back through the
    // fruit's transform gives world values that can be compared with the stroke.
    const engine::Vector4 point = piece->PropertyVector("_CutPoint0", {});
    const engine::Vector4 keep = piece->PropertyVector("_CutDir0", {});
    const engine::Transform& place = fruit.GetTransform();
    EXPECT_NEAR(place.TransformPoint({point.x, point.y, 0.0f}).y, 0.0f, 1e-3f) << "the line runs through the cut";
    const Vector3 across = place.TransformDirection({keep.x, keep.y, 0.0f});
    EXPECT_NEAR(across.x, 0.0f, 1e-3f) << "and along the blade: the kept side lies across it";
    // Only the size is checked, since the kept side may lie above or below the line.
    EXPECT_NEAR(std::abs(across.y), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(SwipeFlow, CutSpace, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Local" : "World"; });

TEST(SwipeFlow, ASlowStrokeCastsNothingAndItsStretchIsNeverCastLater) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    f.Place(0, {0.0f, 0.0f});
    f.Press({-1.2f, kBeside});
    // 0.08 units a frame of 0.014 s of scaled time: under 10 units a second.
    for (float x = -1.2f; x < 1.2f; x += 0.08f) {
        f.MoveTo({x, kBeside});
    }
    // This runs from about x = 1.2 to 2.6, already past the fruit's edge at 0.45. If the slow
    // stretch were still held as the start of the cast, it would reach back across the fruit and
    // cut it.
    f.MoveTo({2.6f, kBeside});  // fast, but only from where the slow stroke stopped
    EXPECT_TRUE(f.Swipe().HitOrderList().empty());
    f.Release();
}

TEST(SwipeFlow, TheDimAndTheCriticalSpotsShowOnlyWhileASwipeIsInProgress) {
    SwipeFixture f;
    f.Swipe().swipeCount = 64;
    Enemy& fruit = f.Place(0, {0.0f, 0.0f});
    engine::SceneObject& dim = f.game.Find("DimdImage");
    EXPECT_FALSE(dim.IsActiveSelf());
    f.Press({-1.2f, kBeside});
    // The press alone switches these on, before the finger moves or cuts, and the release frame
    // switches them off again.
    EXPECT_TRUE(dim.IsActiveSelf());
    EXPECT_TRUE(fruit.midpoint->IsActiveSelf());
    EXPECT_TRUE(f.Swipe().swipeTrail->emitting) << "the trail starts again at the end of the press frame";
    f.Release();
    EXPECT_FALSE(dim.IsActiveSelf());
    EXPECT_FALSE(fruit.midpoint->IsActiveSelf());
    EXPECT_FALSE(f.Swipe().swipeTrail->emitting);
}

TEST(SwipeFlow, AReleaseHiddenByAGateLeavesTheSwipeToTheIdleReset) {
    SwipeFixture f;
    f.Press({0.0f, 2.0f});
    game::PerkManager::instance->isPerkPanel = true;
    f.Release();
    game::PerkManager::instance->isPerkPanel = false;
    // Set by hand so that the last check can tell whether the reset writes a time scale: going
    // back to 1 would fail it.
    engine::Time::SetTimeScale(0.7f);
    EXPECT_TRUE(f.Swipe().IsSwiping()) << "the gate kept the release from the swipe";
    // 2.1 s is enough for the idle reset but short of the 3 s limit, so the limit cannot be what
    // ends this swipe.
    f.game.world.RunForRealSeconds(2.1);
    EXPECT_FALSE(f.Swipe().IsSwiping());
    EXPECT_FALSE(f.game.Find("DimdImage").IsActiveSelf());
    EXPECT_FALSE(f.Swipe().swipeTrail->emitting);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.7f) << "the idle reset leaves the time scale alone";
}

TEST(SwipeFlow, ALongerTimeLimitCountsFromTheNextSwipe) {
    SwipeFixture f;
    f.Press({0.0f, 2.0f});
    // Called in mid-swipe: the swipe under way keeps its 3 s, while the log line at its end
    // already names the raised limit, 3 + 2 = 5.
    f.Swipe().SwipeTimeUp(2);
    const double first = f.game.RealSecondsUntil([&] { return !f.Swipe().IsSwiping(); });
    EXPECT_NEAR(first, 3.0, kOneFrame);
    EXPECT_TRUE(f.game.log.Has(engine::LogLevel::Info, "Swipe auto-ended after 5 seconds"));
    // The time limit ended the swipe with the finger still down, so it is lifted before the press
    // that starts the next one.
    f.Release();
    f.Press({0.0f, 2.0f});
    const double second = f.game.RealSecondsUntil([&] { return !f.Swipe().IsSwiping(); });
    EXPECT_NEAR(second, 5.0, kOneFrame);
}

}  // namespace
