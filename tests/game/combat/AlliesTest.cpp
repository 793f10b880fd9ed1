/*
 * Checks the fighters that help the player, the shadow clone, the pet and its bullets, against one
 * motionless apple in the full in-game scene. The tests switch an ally on through PerkManager or
 * take a bullet from ObjectPool, run frames, and read the result from the apple's hit points. The
 * clone is timed on the real clock and the pet on the game clock, so both are also run at a
 * changed time scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Pet.h"
#include "game/combat/PetBullet.h"
#include "game/combat/Swipe.h"
#include "tests/game/enemies/FruitFixture.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The in-game scene with one sturdy apple standing still in reach, in the stage's alive list.
class Allies : public testing::Test {
protected:
    // The fixture member f is declared before apple and so is built first, which this initialiser
    // needs in order to spawn the fruit. The hit points are set after the frame, so nothing the
    // enemy does as it starts up can overwrite them. An attack power of 40 gives round results: a
    // quarter is 10, half is 20.
    Allies() : apple(f.Spawn(EnemyType::Apple, 0.0f, 0.0f)) {
        apple.fallSpeed = 0.0f;
        apple.rotationSpeed = 0.0f;
        f.Stage().aliveEnemies.emplace_back(&apple);
        f.world.Frame();
        apple.currentHP = 1000.0f;
        PerkManager::instance->swipe->attackPower = 40.0f;
    }

    /// Runs `seconds` of real time; the real times (from now) at which the apple lost hit points,
    /// with how many.
    struct Hit {
        double at;
        float damage;
    };
    // A hit is any change in hit points between two frames, so several blows landing in one frame
    // would show as one entry with their sum. The time is read after the frame and can be up to a
    // frame late.
    std::vector<Hit> HitsDuring(double seconds) {
        std::vector<Hit> hits;
        const double start = engine::Time::RealTimePrecise();
        float hp = apple.currentHP;
        while (engine::Time::RealTimePrecise() - start < seconds) {
            f.world.Frame();
            if (apple.currentHP != hp) {
                hits.push_back({engine::Time::RealTimePrecise() - start, hp - apple.currentHP});
                hp = apple.currentHP;
            }
        }
        return hits;
    }

    FruitFixture f;
    Enemy& apple;
};

TEST_F(Allies, TheCloneCutsEveryThreeRealSecondsAtATenthOfTheSpeedForAQuarterOfTheAttack) {
    PerkManager::instance->shadowNinja->SetActive(true);
    engine::Time::SetTimeScale(0.1f);
    // At a tenth of the speed, 9.5 real seconds are only 0.95 seconds of game time, so three cuts
    // can only come from a real-time clock. The window closes before a fourth cut, due at 12
    // seconds.
    const std::vector<Hit> hits = HitsDuring(9.5);
    ASSERT_EQ(hits.size(), 3u);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].at, 3.0 * static_cast<double>(i + 1), 2 * kFrame);
        EXPECT_FLOAT_EQ(hits[i].damage, 10.0f) << "a quarter of 40, never the swipe's critical multiplier";
    }
    EXPECT_FALSE(apple.cutPoints.empty()) << "its cuts are registered like a slash's";
}

TEST_F(Allies, TheClonesCriticalCutDealsHalfTheAttackWhileTheMarkShows) {
    PerkManager::instance->shadowNinja->SetActive(true);
    // Showing the midpoint mark is what makes the cut critical: 40 × 0.5 = 20, against 10 without
    // it.
    apple.midpoint->SetActive(true);
    const std::vector<Hit> hits = HitsDuring(3.5);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].damage, 20.0f);
}

TEST_F(Allies, TheCloneSkipsTheAttacksThatFallWhileTheGameIsPaused) {
    PerkManager::instance->shadowNinja->SetActive(true);
    PerkManager::instance->isPerkPanel = true;
    // The attack due at 3 seconds falls inside the pause and is lost, not postponed. The next is
    // due at 6, which is 2.5 seconds into the window that opens at 3.5; a timer restarted on
    // resuming would give 3.0.
    EXPECT_TRUE(HitsDuring(3.5).empty());
    PerkManager::instance->isPerkPanel = false;
    engine::Time::SetTimeScale(1.0f);
    const std::vector<Hit> hits = HitsDuring(3.0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].at, 2.5, 2 * kFrame) << "on its rhythm, six seconds after it was enabled";
}

TEST_F(Allies, APetShootsTheNearestEnemyOncePerFireRateOfGameTime) {
    struct Case {
        float timeScale;
        float fireRate;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.5f, 1.0f}, Case{1.0f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", fire rate " << c.fireRate);
        engine::SceneObject& petObject = *PerkManager::instance->pet;
        // The fire rate is an interval in game seconds, so 0.5 means two shots a second.
        petObject.GetComponent<Pet>()->fireRate = c.fireRate;
        petObject.SetActive(true);
        engine::Time::SetTimeScale(c.timeScale);
        std::vector<double> shots;
        int out = f.Out("PetBullet");
        const double start = engine::Time::NowPrecise();
        // The window stops 0.1 short of three intervals, so a pet firing on time has room for
        // three shots and not for a fourth.
        while (engine::Time::NowPrecise() - start < 3.0 * c.fireRate - 0.1) {
            f.world.Frame();
            const int now = f.Out("PetBullet");
            if (now > out) {
                shots.push_back(engine::Time::NowPrecise() - start);
            }
            // The count is also followed downwards, so a bullet that has returned to its pool does
            // not hide the next rise.
            out = now;
        }
        ASSERT_EQ(shots.size(), 3u);
        for (std::size_t i = 1; i < shots.size(); ++i) {
            // A real frame covers less game time when the scale is lower, so the two-frame
            // tolerance shrinks with it.
            EXPECT_NEAR(shots[i] - shots[i - 1], c.fireRate, 2 * kFrame * c.timeScale);
        }
        // Damage lands only when a bullet arrives, so the total is read once none is out: three
        // bullets of 10 take 30.
        f.world.RunUntil([&] { return f.Out("PetBullet") == 0; }, 600);
        EXPECT_FLOAT_EQ(apple.currentHP, 1000.0f - 30.0f) << "every bullet reached the apple";
        apple.currentHP = 1000.0f;
        petObject.SetActive(false);
    }
}

TEST_F(Allies, ABulletTouchingTwoEnemiesHitsOneAndGoesBackOnce) {
    Enemy& other = f.Spawn(EnemyType::Apple, 0.1f, 0.0f);
    other.fallSpeed = 0.0f;
    f.world.Frame();
    other.currentHP = 1000.0f;
    // The bullet appears midway between apples at 0 and 0.1, touching both. Adding up the two
    // losses accepts either apple as the one hit, but not both.
    engine::SceneObject& shot = *ObjectPool::SpawnFromPool("PetBullet", {0.05f, 0.0f, 0.0f});
    auto* bullet = shot.GetComponent<PetBullet>();
    bullet->attackPower = 10.0f;
    bullet->Init({});
    f.world.RunFrames(3);
    EXPECT_FLOAT_EQ((1000.0f - apple.currentHP) + (1000.0f - other.currentHP), 10.0f);
    EXPECT_FALSE(shot.IsActiveSelf());
    // Back in its pool once: the next two shots are two different bullets, neither of them it twice.
    engine::SceneObject* first = ObjectPool::SpawnFromPool("PetBullet", {0.0f, 3.0f, 0.0f});
    engine::SceneObject* second = ObjectPool::SpawnFromPool("PetBullet", {0.0f, 3.0f, 0.0f});
    EXPECT_NE(first, second);
}

TEST_F(Allies, AnIceBulletSlowsItsEnemyWithoutTheIceSwordPerk) {
    // The fixture leaves the apple at speed 0, where halving would not show. With both speeds at 1
    // the slowdown reads 0.5, and the return to the base speed can be seen after 1.1 seconds.
    apple.fallSpeed = 1.0f;
    apple.baseFallSpeed = 1.0f;
    ASSERT_FALSE(PerkManager::instance->HasPerk(PerkFlag::IceSword));
    engine::SceneObject& shot = *ObjectPool::SpawnFromPool("IcePetBullet", apple.GetTransform().Position());
    shot.GetComponent<PetBullet>()->attackPower = 5.0f;
    f.world.RunFrames(2);
    EXPECT_FLOAT_EQ(apple.currentHP, 995.0f);
    EXPECT_FLOAT_EQ(apple.fallSpeed, 0.5f);
    f.RunScaledSeconds(1.1);
    EXPECT_FLOAT_EQ(apple.fallSpeed, 1.0f);
}

}  // namespace
}  // namespace game
