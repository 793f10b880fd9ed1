/*
 * Checks how a dagger picks, keeps, swaps and hits its target, with the real component run frame
 * by frame in a PerkStrikeFixture world. Two of the tests read the target straight after the
 * launch, so the choice must be made by the time the spawn call returns. The later steps move an
 * enemy or wait for lost hit points, and read the dagger's public fields to see how it reacted.
 */
#include "game/combat/Dagger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/ObjectPool.h"
#include "tests/game/combat/PerkStrikeFixture.h"

namespace {

using game::Dagger;
using game::Enemy;

constexpr engine::Vector3 kLaunch{0.0f, 0.0f, 0.0f};

// The reference stays usable after the dagger goes inactive, which the hit test needs when it
// polls for the return to the pool.
Dagger& Launch(engine::Vector3 at = kLaunch) {
    return *game::ObjectPool::SpawnFromPool("Dagger", at)->GetComponent<Dagger>();
}

struct TargetCase {
    const char* name;
    std::vector<float> distances;  // along x from the launch point, in alive-list order
    int chosen;                    // index of the chosen one, -1 for none
};

class DaggerTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(DaggerTargetTest, TakesTheNearestAttackableEnemyWithinTheRadius) {
    PerkStrikeFixture f;
    std::vector<Enemy*> fruits;
    for (std::size_t i = 0; i < GetParam().distances.size(); ++i) {
        // Alternating sides keep equal distances apart.
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // Distances {6, 2, 4} put the fruits at x = 6, -2 and 4, so index 1 must win by distance
        // and not by its signed x.
        fruits.push_back(&f.Still(side * GetParam().distances[i], 0.0f));
    }
    f.world.Frame();
    Dagger& dagger = Launch();
    const int chosen = GetParam().chosen;
    // The -1 case is split off before the cast, which would turn it into a huge index.
    EXPECT_EQ(dagger.target.Get(), chosen < 0 ? nullptr : fruits[static_cast<std::size_t>(chosen)]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DaggerTargetTest,
    testing::Values(TargetCase{"TieGoesToTheEarlierInTheList", {3.0f, 3.0f}, 0},
                    TargetCase{"NearestWins", {6.0f, 2.0f, 4.0f}, 1},
                    TargetCase{"ExactlyAtTheRadius", {8.0f}, 0},
                    TargetCase{"JustBeyondTheRadius", {8.01f}, -1}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST(Dagger, KeepsATargetWithinTheMarginAndDropsItBeyond) {
    PerkStrikeFixture f;
    Enemy& first = f.Still(3.0f, 0.0f);
    Enemy& other = f.Still(-6.0f, 0.0f);
    f.world.Frame();
    Dagger& dagger = Launch();
    // A moving dagger would shorten the distance by itself, and 8.2 and 8.3 would no longer
    // straddle the limit of 8.25.
    dagger.speed = 0.0f;  // hangs where it was launched
    dagger.startTime = 0.0f;
    ASSERT_EQ(dagger.target.Get(), &first);

    first.GetTransform().SetPosition({8.2f, 0.0f, 0.0f});
    f.world.Frame();
    EXPECT_EQ(dagger.target.Get(), &first) << "8.2 is inside 8 + 0.25";

    first.GetTransform().SetPosition({8.3f, 0.0f, 0.0f});
    f.world.Frame();
    // One frame is enough to drop the first enemy and take the other, which at distance 6 is
    // within the radius of 8.
    EXPECT_EQ(dagger.target.Get(), &other);
    EXPECT_EQ(dagger.startPoint.x, kLaunch.x) << "a fresh curve from where the dagger is";
    EXPECT_EQ(dagger.endPoint.x, -6.0f);
    EXPECT_TRUE(dagger.useCurve);
}

TEST(Dagger, HitsForASixthOfTheAttackPowerAndIsBackInThePoolHalfASecondAfterContact) {
    PerkStrikeFixture f;
    Enemy& fruit = f.Still(2.0f, 0.5f);
    f.world.Frame();
    Dagger& dagger = Launch();
    ASSERT_TRUE(f.world.RunUntil([&] { return fruit.currentHP < PerkStrikeFixture::kFullHp; }, 500));
    const double contact = engine::Time::NowPrecise();
    EXPECT_FLOAT_EQ(PerkStrikeFixture::Lost(fruit), PerkStrikeFixture::kAttackPower / 6.0f);
    EXPECT_FALSE(dagger.sprite->IsEnabled()) << "hidden at once";
    EXPECT_TRUE(dagger.GetObject().IsActiveInScene());

    ASSERT_TRUE(f.world.RunUntil([&] { return !dagger.GetObject().IsActiveInScene(); }, 500));
    EXPECT_NEAR(engine::Time::NowPrecise() - contact, 0.5, 0.02);
}

TEST(Dagger, WaitsWithoutATargetAndFliesToTheFirstThatComesInReach) {
    PerkStrikeFixture f;
    Dagger& dagger = Launch();
    // With no enemy in the world the dagger must not drift at all, hence the exact comparisons.
    f.world.RunFrames(60);
    EXPECT_EQ(dagger.GetTransform().Position().x, kLaunch.x);
    EXPECT_EQ(dagger.GetTransform().Position().y, kLaunch.y);

    Enemy& fruit = f.Still(-2.0f, 1.0f);
    EXPECT_TRUE(f.world.RunUntil([&] { return fruit.currentHP < PerkStrikeFixture::kFullHp; }, 500));
}

}  // namespace
