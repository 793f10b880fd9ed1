/*
 * Places a black hole among motionless fruit and measures how far one frame moves them. One test
 * covers the pull and its radius, the other the push between fruit that are close together. A
 * frame has to run before the hole appears, because the fruit work out in it whether they are
 * attackable.
 */
#include "game/combat/BlackHole.h"

#include <gtest/gtest.h>

#include "tests/game/combat/PerkStrikeFixture.h"

namespace {

using engine::Vector3;

class BlackHoleTest : public testing::Test {
protected:
    void Hole(Vector3 at) {
        engine::SceneObject& hole = f.world.CreateObject("TestBlackHole");
        hole.GetTransform().SetPosition(at);
        hole.AddComponent<game::BlackHole>();
    }
    // The distance a pull of 5 units a second covers in the latest frame, so it must be called
    // after the frame it measures.
    static float Step() { return 5.0f * engine::Time::DeltaTime(); }

    PerkStrikeFixture f;
};

TEST_F(BlackHoleTest, DrawsAttackableFruitWithinItsRadiusAtItsSpeed) {
    // The fruit share the hole's height, so the pull acts along x alone.
    game::Enemy& near = f.Still(3.0f, 1.0f);
    game::Enemy& edge = f.Still(-8.0f, 1.0f);
    game::Enemy& far = f.Still(8.5f, 1.0f);
    f.world.Frame();  // the fruit find themselves attackable
    Hole({0.0f, 1.0f, 0.0f});
    f.world.Frame();
    EXPECT_NEAR(near.GetTransform().Position().x, 3.0f - Step(), 1e-4f) << "towards the hole";
    EXPECT_NEAR(edge.GetTransform().Position().x, -8.0f + Step(), 1e-4f) << "exactly at the radius";
    EXPECT_EQ(far.GetTransform().Position().x, 8.5f) << "out of reach";
}

TEST_F(BlackHoleTest, CloseFruitPushApartAndAFruitThatIsNotAttackableStillPushes) {
    // It is 1.2 from the hole, well within reach, so only the attackable flag can keep it still.
    game::Enemy& high = f.Still(0.0f, 5.3f);  // above the attackable line: never pulled
    game::Enemy& below = f.Still(0.0f, 4.6f);
    game::Enemy& left = f.Still(-2.0f, 2.0f);
    game::Enemy& right = f.Still(-1.5f, 2.0f);
    f.world.Frame();
    ASSERT_FALSE(high.isAttackable);
    Hole({0.0f, 6.5f, 0.0f});
    f.world.Frame();
    EXPECT_EQ(high.GetTransform().Position().y, 5.3f) << "not pulled";
    const float risen = below.GetTransform().Position().y - 4.6f;
    EXPECT_GT(risen, 0.0f);
    // The two are 0.7 apart, so the push is 0.3 × 3 = 0.9 units a second downwards against a pull
    // of 5 upwards, leaving 4.1.
    EXPECT_NEAR(risen, Step() - (1.0f - 0.7f) * 3.0f * engine::Time::DeltaTime(), 1e-3f)
        << "the fruit it cannot pull pushes back against the pull";
    // They start 0.5 apart and the pull alone would bring them closer, as both head for one point.
    // A wider gap must come from the push.
    EXPECT_GT(right.GetTransform().Position().x - left.GetTransform().Position().x, 0.5f)
        << "two fruit closer than a unit move apart while both are drawn in";
}

}  // namespace
