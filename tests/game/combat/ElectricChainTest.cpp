/*
 * Runs the chain lightning perk from activation to the end of its fade and checks whom it strikes,
 * for how much and when it is free again. The test fixture supplies an origin object and the perk
 * flag, and each test then places enemies and calls ActivateElectricChain itself. The chain
 * belongs to the run and is reached through Chain(), so its active state, node list and line carry
 * over from one activation to the next within a test.
 */
#include "game/combat/ElectricChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/flow/GameManager.h"
#include "tests/game/combat/PerkStrikeFixture.h"

namespace {

using game::Enemy;

// A chain takes about 70 frames; one that never ends fails the test instead of hanging it.
constexpr int kMostFrames = 600;

class ElectricChainTest : public testing::Test {
protected:
    // The origin sits at y = 1, so a search that measured from the world's zero point would give
    // other distances: (-3, -3) is 5 away from the origin object but about 4.24 from zero. The
    // flag is set here because activation does nothing without it.
    ElectricChainTest() {
        origin.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
        game::PerkManager::instance->AddPerkFlag(game::PerkFlag::Electric);
    }

    game::ElectricChain& Chain() const { return *f.Run().electricChain; }
    const engine::LineRenderer& Line() const { return *Chain().lineRenderer; }

    /// Runs the chain to its end; the fruit in the order their hit points first dropped.
    std::vector<const Enemy*> StrikeOrder(const std::vector<const Enemy*>& watched) {
        std::vector<const Enemy*> order;
        for (int frame = 0; frame < kMostFrames && Chain().IsActive(); ++frame) {
            f.world.Frame();
            for (const Enemy* fruit : watched) {
                // Fruits first hurt in the same frame are recorded in the order of watched, so the
                // result shows the strike order only because strikes are 0.05 s apart, about three
                // frames.
                if (fruit->currentHP < PerkStrikeFixture::kFullHp && std::find(order.begin(), order.end(), fruit) == order.end()) {
                    order.push_back(fruit);
                }
            }
        }
        EXPECT_FALSE(Chain().IsActive()) << "the chain ends";
        return order;
    }

    // Must stay above origin: members are initialised in declaration order, and origin is created
    // in this world.
    PerkStrikeFixture f;
    engine::SceneObject& origin = f.world.CreateObject("Origin");
};

TEST_F(ElectricChainTest, StrikesTheThreeNearestNearestFirstWithTiesInListOrder) {
    // From (0, 1): distances 5, 9, 2 and 5, in list order.
    Enemy& fiveFirst = f.Still(-3.0f, -3.0f);
    Enemy& nine = f.Still(9.0f, 1.0f);
    Enemy& two = f.Still(0.0f, 3.0f);
    Enemy& fiveSecond = f.Still(3.0f, 5.0f);
    f.world.Frame();

    const double start = engine::Time::NowPrecise();
    Chain().ActivateElectricChain(origin.GetTransform());
    ASSERT_TRUE(Chain().IsActive());
    // Node 0 is the origin, followed by the three targets.
    ASSERT_EQ(Chain().electricNodes.size(), 4u);
    EXPECT_EQ(Chain().electricNodes[0].object.Get(), &origin);

    EXPECT_EQ(StrikeOrder({&fiveFirst, &nine, &two, &fiveSecond}),
              (std::vector<const Enemy*>{&two, &fiveFirst, &fiveSecond}));
    EXPECT_EQ(PerkStrikeFixture::Lost(nine), 0.0f) << "beyond the three nearest";
    for (const Enemy* struck : {&two, &fiveFirst, &fiveSecond}) {
        EXPECT_FLOAT_EQ(PerkStrikeFixture::Lost(*struck), PerkStrikeFixture::kAttackPower / 3.0f);
    }
    // Three segments of 0.2 s, three strikes 0.05 s apart, a fade of 0.4 s, all scaled.
    EXPECT_NEAR(engine::Time::NowPrecise() - start, 0.6 + 0.15 + 0.4, 0.1);
    // The fade lowers the line's alpha, so it has to be back at 1 or the next chain would start
    // out invisible.
    EXPECT_EQ(Line().PositionCount(), 0);
    EXPECT_EQ(Line().startColor.a, 1.0f);
}

TEST_F(ElectricChainTest, TakesAnEnemyExactlyAtTheRadiusAndIgnoresActivationsWhileRunning) {
    // Sharing the origin's y of 1 makes the distance exactly chainRadius, with no rounding from a
    // square root of mixed terms.
    f.Still(Chain().chainRadius, 1.0f);
    Enemy& near = f.Still(1.0f, 1.0f);
    Chain().ActivateElectricChain(origin.GetTransform());
    ASSERT_EQ(Chain().electricNodes.size(), 3u);
    // Passing another transform makes a restart visible, as node 0 would then be near.
    Chain().ActivateElectricChain(near.GetTransform());
    EXPECT_EQ(Chain().electricNodes[0].object.Get(), &origin) << "a running chain is not restarted";
}

TEST_F(ElectricChainTest, DoesNothingWithoutThePerkOrWithoutAnEnemyInReach) {
    game::PerkManager::instance->RemovePerkFlag(game::PerkFlag::Electric);
    Enemy& near = f.Still(1.0f, 1.0f);
    // The enemy is only 1 away here, so nothing but the missing flag can hold the chain back.
    // Below, the flag is back and the enemy is 29 away.
    Chain().ActivateElectricChain(origin.GetTransform());
    EXPECT_FALSE(Chain().IsActive());

    game::PerkManager::instance->AddPerkFlag(game::PerkFlag::Electric);
    near.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    Chain().ActivateElectricChain(origin.GetTransform());
    EXPECT_FALSE(Chain().IsActive()) << "no target: free for the next activation at once";
    f.world.RunFrames(30);
    EXPECT_EQ(Line().PositionCount(), 0);
    EXPECT_EQ(PerkStrikeFixture::Lost(near), 0.0f);
}

TEST_F(ElectricChainTest, SurvivesANodeThatVanishesMidChain) {
    Enemy& first = f.Still(0.0f, 2.0f);
    Enemy& gone = f.Still(0.0f, 3.0f);
    Enemy& last = f.Still(0.0f, 4.0f);
    f.world.Frame();
    Chain().ActivateElectricChain(origin.GetTransform());
    f.world.RunFrames(3);  // the first segment is being drawn
    // The middle target goes before the chain has reached it: three frames are about 0.05 s of a
    // 0.2 s segment. The chain therefore meets a node whose object no longer exists.
    f.world.Destroy(gone.GetObject());
    ASSERT_TRUE(f.world.RunUntil([&] { return !Chain().IsActive(); }, kMostFrames)) << "the chain ends";
    EXPECT_FLOAT_EQ(PerkStrikeFixture::Lost(first), 10.0f);
    EXPECT_FLOAT_EQ(PerkStrikeFixture::Lost(last), 10.0f) << "the chain goes on past the lost node";
    EXPECT_EQ(Line().PositionCount(), 0);

    Chain().ActivateElectricChain(origin.GetTransform());
    EXPECT_TRUE(Chain().IsActive()) << "the next chain may start";
}

TEST_F(ElectricChainTest, AChainCutShortLeavesNoLineAndFreesTheNextOne) {
    f.Still(0.0f, 2.0f);
    f.world.Frame();
    Chain().ActivateElectricChain(origin.GetTransform());
    f.world.RunFrames(3);
    // Switching the object off ends the chain in mid-segment, where the normal fade never gets to
    // clear the line. Both checks follow without a frame in between, so the cleanup must happen in
    // the switch itself.
    Chain().GetObject().SetActive(false);
    Chain().GetObject().SetActive(true);
    EXPECT_FALSE(Chain().IsActive());
    EXPECT_EQ(Line().PositionCount(), 0);
}

}  // namespace
