/*
 * Checks the questions the stage controller answers about living enemies: which is nearest to a
 * point, how many can be attacked, and how close one is to the danger line. Place pins the four
 * enemies of the first stage at known points, and frames are then run so that flags, counts and
 * the line can follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

// Places the tutorial stage's four enemies, at rest, and settles their attackable flags.
std::vector<Enemy*> Place(IngameFixture& f, const std::vector<engine::Vector3>& places) {
    // Positions are matched to enemies by list order, so places needs an entry for each living
    // enemy.
    std::vector<Enemy*> alive = f.Alive();
    for (std::size_t i = 0; i < alive.size(); ++i) {
        alive[i]->fallSpeed = 0.0f;
        alive[i]->GetTransform().SetPosition(places[i]);
    }
    f.world.RunFrames(2);  // the enemies settle their flags, then the controller counts them
    return alive;
}

TEST(StageQueries, NearestEnemyIsStrictlyInsideTheDistanceAndTheFirstOfEqualsWins) {
    IngameFixture f;
    const std::vector<Enemy*> alive = Place(f, {{0, 3, 0}, {0, -3, 0}, {3, 0, 0}, {0, 7, 0}});  // the last is too high
    struct Case {
        const char* name;
        engine::Vector3 from;
        float maxDistance;
        Enemy* expected;
    };
    // From the origin the first three enemies tie at 3, which a limit of 3 excludes. From (2, 0,
    // 0) the third is 1 away and the first two about 3.6.
    const Case cases[] = {
        {"equal distances: the first in the list", {0, 0, 0}, 5.0f, alive[0]},
        {"exactly at the limit is not found", {0, 0, 0}, 3.0f, nullptr},
        {"a limit of 0 finds none", {0, 3, 0}, 0.0f, nullptr},
        {"the nearer one", {2, 0, 0}, 5.0f, alive[2]},
        {"an enemy above the attackable height is never found", {0, 7, 0}, 1.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.Stage().GetNearestEnemy(c.from, c.maxDistance), c.expected);
    }
    EXPECT_EQ(f.Stage().attackableEnemyCount, 3);

    f.Remove(*alive[0]);
    // The count is refreshed by the controller during a frame, so it would still be 3 without this
    // one.
    f.world.Frame();
    EXPECT_EQ(f.Stage().GetNearestEnemy({0, 0, 0}, 5.0f), alive[1]);
    EXPECT_EQ(f.Stage().attackableEnemyCount, 2);
}

TEST(StageQueries, DangerLineBrightensAndGrowsAsAnEnemyNearsItAndRelaxesWithoutOne) {
    IngameFixture f;
    engine::SceneObject& line = f.Find("DangerLine");
    // A copy taken before any enemy is moved to the line, as the level it must return to.
    const float restAlpha = line.GetComponent<engine::SpriteRenderer>()->color.a;
    const float lineY = line.GetTransform().Position().y;
    std::vector<Enemy*> alive = Place(f, {{0, 20, 0}, {0, 20, 0}, {0, 20, 0}, {0, lineY + 0.1f, 0}});
    alive[3]->fallSpeed = 1.0f;  // 0.1 away, within the reach of 7 × its fall speed
    alive[3]->isMoveStop = true;
    f.world.RunFrames(120);
    EXPECT_GT(line.GetComponent<engine::SpriteRenderer>()->color.a, 0.95f);
    EXPECT_GT(line.GetTransform().LocalScale().x, 1.15f);

    alive[3]->fallSpeed = 0.0f;  // a swept enemy: the reach of 7 × 0 makes the line relax
    f.world.RunFrames(240);
    EXPECT_NEAR(line.GetComponent<engine::SpriteRenderer>()->color.a, restAlpha, 1e-3f);
    EXPECT_NEAR(line.GetTransform().LocalScale().x, 1.0f, 1e-3f);
}

TEST(StageQueries, DangerLineFreezesWhileTimeStandsAndTakesAStillEnemyOnItAsClosest) {
    IngameFixture f;
    engine::SceneObject& line = f.Find("DangerLine");
    const float lineY = line.GetTransform().Position().y;
    Place(f, {{0, 20, 0}, {0, 20, 0}, {0, 20, 0}, {0, lineY, 0}});  // a swept enemy right on the line
    // A reference, unlike the copy in the test above, so it follows the colour as frames run.
    const float& alpha = line.GetComponent<engine::SpriteRenderer>()->color.a;
    f.world.RunFrames(120);
    EXPECT_NEAR(alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(line.GetTransform().LocalScale().x, 1.2f, 1e-3f);

    // With the enemy gone from the line, running time would let it relax; a time scale of 0 must
    // hold it at full strength.
    f.Alive()[3]->GetTransform().SetPosition({0, 20, 0});
    engine::Time::SetTimeScale(0.0f);
    f.world.RunFrames(60);
    EXPECT_NEAR(alpha, 1.0f, 1e-3f) << "the line moves by scaled time";
}

}  // namespace
}  // namespace game
