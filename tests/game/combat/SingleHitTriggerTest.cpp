/*
 * Spawns pooled strike objects over still fruit and checks that each one damages a single enemy
 * per life. Every test runs once for each pool name listed at the end, and compares hit points
 * lost after a few frames.
 */
#include "game/combat/SingleHitTrigger.h"

#include <gtest/gtest.h>

#include <string>

#include "game/services/ObjectPool.h"
#include "tests/game/combat/PerkStrikeFixture.h"

namespace {

class SingleHitTriggerTest : public testing::TestWithParam<std::string> {};

TEST_P(SingleHitTriggerTest, OverTwoOverlappingEnemiesHitsExactlyOneAndNoLaterComer) {
    PerkStrikeFixture f;
    game::Enemy& a = f.Still(0.0f, 1.0f);
    game::Enemy& b = f.Still(0.1f, 1.0f);
    game::Enemy& later = f.Still(2.0f, 1.0f);
    f.world.Frame();

    // Spawned halfway between the fruit at 0 and 0.1, so it overlaps both at once.
    ASSERT_NE(game::ObjectPool::SpawnFromPool(GetParam(), {0.05f, 1.0f, 0.0f}), nullptr);
    f.world.RunFrames(5);
    // Which of the two is hit is left open, so the losses are summed: 30 / 10 = 3 for one hit, 6
    // if both were struck. The check after it rules out a hit shared between them.
    const float dealt = PerkStrikeFixture::Lost(a) + PerkStrikeFixture::Lost(b);
    EXPECT_FLOAT_EQ(dealt, PerkStrikeFixture::kAttackPower / 10.0f) << "one hit of damage 0 + a tenth";
    EXPECT_TRUE(PerkStrikeFixture::Lost(a) == 0.0f || PerkStrikeFixture::Lost(b) == 0.0f);

    // The third fruit enters the spent trigger's spot late, to show that the trigger stays spent
    // for the rest of its life.
    later.GetTransform().SetPosition({0.05f, 1.0f, 0.0f});
    f.world.RunFrames(5);
    EXPECT_EQ(PerkStrikeFixture::Lost(later), 0.0f) << "a spent trigger hits nothing more";
}

TEST_P(SingleHitTriggerTest, IsArmedAgainOnItsNextSpawn) {
    PerkStrikeFixture f;
    game::Enemy& first = f.Still(0.0f, 1.0f);
    game::Enemy& second = f.Still(2.0f, -1.0f);
    f.world.Frame();
    engine::SceneObject* blast = game::ObjectPool::SpawnFromPool(GetParam(), {0.0f, 1.0f, 0.0f});
    f.world.RunFrames(3);
    // The next life of the same object, as the pool gives it: placed, then enabled.
    blast->SetActive(false);
    blast->GetTransform().SetPosition({2.0f, -1.0f, 0.0f});
    blast->SetActive(true);
    f.world.RunFrames(3);
    EXPECT_GT(PerkStrikeFixture::Lost(first), 0.0f);
    EXPECT_GT(PerkStrikeFixture::Lost(second), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ExplosionAndWave, SingleHitTriggerTest, testing::Values("BoomEffect", "Wave"));

}  // namespace
