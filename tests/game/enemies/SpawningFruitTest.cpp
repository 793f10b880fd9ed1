/*
 * These tests cover the fruits that bring others into play or act on their neighbours: the
 * watermelon's pieces, the grape's kernels, the orange's path between the walls and the coconut's
 * shield links. A test spawns fruits through FruitFixture, usually stops their fall, and advances
 * the world until a state is reached. Death and landing take frames to finish, so tests wait for
 * the object to become inactive before checking what it left behind. The stage's alive list ties
 * it together, because a stage clears only once that list is empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/Animator.h"
#include "game/combat/Coconut.h"
#include "game/combat/Orange.h"
#include "game/combat/WaterMelonPiece.h"
#include "game/flow/TutorialManager.h"
#include "tests/game/enemies/FruitFixture.h"

namespace game {
namespace {

// The unit vector along (1, -0.1): 1 / √1.01 = 0.9950372 and -0.1 / √1.01 = -0.0995037. An orange
// heading left has the same y and the x negated.
constexpr float kDirX = 0.9950372f;
constexpr float kDirY = -0.0995037f;
// The inner faces of the scene's walls.
constexpr float kWallInside = 2.75f;

// Goes through TakeDamage, so a shield or a piece's invincible time still blocks it. It only
// starts the death; callers wait for the object to become inactive.
void Kill(Enemy& enemy) { enemy.TakeDamage(1000.0f, enemy.GetTransform().Position(), 90.0f, false, 0.0f); }

bool Has(const std::vector<Enemy*>& list, const Enemy* enemy) {
    return std::find(list.begin(), list.end(), enemy) != list.end();
}

// The alive list holds only what a test puts there: the stage's own fruits go back to their
// pools unreported, so an empty list really clears the stage.
class OwnAliveList : public testing::Test {
protected:
    // The pool's tag is the object's name without its clone suffix, so "Apple(Clone)" goes back to
    // "Apple". The suffix has to be there, since erase throws when find returns npos. Returning an
    // object leaves its entry in the alive list, which is why the list is cleared afterwards.
    OwnAliveList() {
        for (Enemy* enemy : f.Alive()) {
            std::string tag = enemy->GetObject().Name();
            tag.erase(tag.find("(Clone)"));
            ObjectPool::ReturnToPool(tag, enemy->GetObject());
        }
        f.Stage().aliveEnemies.clear();
    }

    // Zero fall speed keeps the fruit where the test puts it, away from the ground that would end
    // the game. It is entered in the alive list by hand, so its death counts towards clearing the
    // stage.
    Enemy& Enter(EnemyType type, float x, float y) {
        Enemy& enemy = f.Spawn(type, x, y);
        enemy.fallSpeed = 0.0f;
        f.Stage().aliveEnemies.emplace_back(&enemy);
        return enemy;
    }

    // Picks the pieces by their dynamic type from those alive now. The result is a copy, so
    // callers can kill pieces while looping over it even though deaths change the alive list.
    std::vector<Enemy*> Pieces() const {
        std::vector<Enemy*> pieces;
        for (Enemy* enemy : f.Alive()) {
            if (dynamic_cast<WaterMelonPiece*>(enemy) != nullptr) {
                pieces.push_back(enemy);
            }
        }
        return pieces;
    }

    FruitFixture f;
};

TEST_F(OwnAliveList, AWatermelonsPiecesKeepTheStageFromClearingUntilTheyDieToo) {
    Enemy& melon = Enter(EnemyType::WaterMelon, 0.0f, 1.0f);
    f.world.Frame();
    Kill(melon);
    f.world.RunUntil([&] { return !melon.GetObject().IsActiveSelf(); });
    EXPECT_FALSE(Has(f.Alive(), &melon));
    // Checked in the very frame the melon goes. Had the pieces entered any later, the list would
    // have been empty for a moment and the stage would have cleared.
    ASSERT_EQ(Pieces().size(), 5u) << "all five in the list as their parent leaves it";
    EXPECT_EQ(f.Stage().totalEnemyCount, 4) << "the stage's count stays as loaded";
    // Leaves time for a wrongly started clear to show up.
    f.RunScaledSeconds(0.3);
    EXPECT_EQ(f.Stage().currentStage, 0);
    EXPECT_FALSE(f.log.Contains(engine::LogLevel::Info, "1 스테이지 클리어"));

    // Together with the 0.3 s above this passes the half second in which pieces ignore hits;
    // before that Kill would do nothing.
    f.RunScaledSeconds(0.3);
    for (Enemy* piece : Pieces()) {
        Kill(*piece);
    }
    f.RealSecondsUntil([&] { return f.Stage().currentStage == 1; });
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Info, "1 스테이지 클리어"));
}

TEST_F(OwnAliveList, PiecesIgnoreHitsForHalfASecondThenJumpAndHeadDownwards) {
    engine::Random::Seed(7);
    Enemy& melon = Enter(EnemyType::WaterMelon, 0.0f, 0.0f);
    f.world.Frame();
    Kill(melon);
    f.world.RunUntil([&] { return !Pieces().empty(); });
    // Taken as soon as the pieces appear, since both the invincible time and the jump are measured
    // from here.
    const double born = engine::Time::NowPrecise();
    std::vector<Enemy*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 5u);
    for (Enemy* piece : pieces) {
        const engine::Vector3 target = static_cast<WaterMelonPiece*>(piece)->JumpTarget();
        // Each jump is 0.3 to 2.8 long, measured from where the melon died; the small margin is
        // for float rounding.
        const float reach = engine::Vector2::Distance(target.XY(), melon.GetTransform().Position().XY());
        EXPECT_GE(reach, 0.3f - 1e-4f);
        EXPECT_LE(reach, 2.8f + 1e-4f);
    }

    // 0.45 s and then 0.1 s more bracket the end of the invincible half second. The hit of 0.5 is
    // small, so the lost HP can be compared exactly.
    f.RunScaledSeconds(0.45);
    Enemy& first = *pieces.front();
    const float hp = first.currentHP;
    first.TakeDamage(0.5f, {}, 90.0f, false, 0.0f);
    EXPECT_FLOAT_EQ(first.currentHP, hp) << "still invincible";
    f.RunScaledSeconds(0.1);
    first.TakeDamage(0.5f, {}, 90.0f, false, 0.0f);
    EXPECT_FLOAT_EQ(first.currentHP, hp - 0.5f);

    f.world.RunUntil([&] { return static_cast<WaterMelonPiece&>(first).CanMove(); });
    EXPECT_NEAR(engine::Time::NowPrecise() - born, 1.0, 0.05) << "a jump of jumpDuration";
    for (Enemy* piece : pieces) {
        auto& moving = static_cast<WaterMelonPiece&>(*piece);
        ASSERT_TRUE(moving.CanMove());
        // The direction drawn after landing always points clearly down, so no piece can drift
        // sideways for ever and hold up the stage.
        EXPECT_LE(moving.MoveDir().y, -0.3f);
        const engine::Vector3 landed = piece->GetTransform().Position();
        // Where the arc ended, less the one frame of fall before the routine let go.
        EXPECT_NEAR(landed.x, moving.JumpTarget().x, 1e-4f);
        EXPECT_NEAR(landed.y, moving.JumpTarget().y, 0.05f);
    }
    const float y = first.GetTransform().Position().y;
    f.RunScaledSeconds(0.5);
    EXPECT_LT(first.GetTransform().Position().y, y);
}

TEST_F(OwnAliveList, APieceJumpingTowardsAWallLandsATenthShortOfItAndBouncesOff) {
    engine::Random::Seed(3);
    // The melon dies only 0.05 from the wall's inner face and the shortest jump is 0.3, so a piece
    // jumping to the right has to be stopped. Its target is then 2.75 - 0.1 = 2.65.
    Enemy& melon = Enter(EnemyType::WaterMelon, 2.7f, 0.0f);
    f.world.Frame();
    Kill(melon);
    f.world.RunUntil([&] { return !Pieces().empty(); });
    int stopped = 0;
    for (Enemy* piece : Pieces()) {
        const engine::Vector3 target = static_cast<WaterMelonPiece*>(piece)->JumpTarget();
        EXPECT_LE(target.x, kWallInside);
        // A piece heading straight at the wall stops a tenth short of it.
        stopped += std::fabs(target.x - (kWallInside - 0.1f)) < 0.01f ? 1 : 0;
    }
    EXPECT_GE(stopped, 1) << "some piece jumped right";

    // Every piece now wanders down between the walls, turning back from the one it meets.
    f.RunScaledSeconds(3.0);
    for (Enemy* piece : Pieces()) {
        EXPECT_LT(piece->GetTransform().Position().x, kWallInside);
        EXPECT_GT(piece->GetTransform().Position().x, -kWallInside);
    }
}

TEST(SpawningFruit, AGrapeDropsAKernelEveryOneAndAHalfSecondsWhileItLives) {
    FruitFixture f;
    // High in reach, so that its first kernel is still falling when the test ends.
    Enemy& grape = f.Spawn(EnemyType::Grape, 0.0f, 4.9f);
    grape.fallSpeed = 0.0f;
    const std::size_t alive = f.Stage().aliveEnemies.size();
    const double enabled = engine::Time::NowPrecise();
    std::vector<double> drops;
    // The predicate records as well as waits: whenever the number of kernels out has grown, it
    // notes the time since the spawn. It stops at 5 s, after the third drop at 4.5 s and before a
    // fourth at 6 s.
    f.world.RunUntil([&] {
        const int out = f.Out("GrapeKernel");
        if (out > static_cast<int>(drops.size())) {
            drops.push_back(engine::Time::NowPrecise() - enabled);
        }
        return engine::Time::NowPrecise() - enabled >= 5.0;
    });
    ASSERT_EQ(drops.size(), 3u);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        // Drops can only happen on a frame, so each may be one frame off 1.5, 3.0 or 4.5 s. The
        // margin does not grow with the index, so lateness must not add up from drop to drop.
        EXPECT_NEAR(drops[i], 1.5 * static_cast<double>(i + 1), 1.0 / 60.0 + 1e-6);
    }
    EXPECT_EQ(f.Stage().aliveEnemies.size(), alive + 3) << "each kernel enters the alive list";

    Kill(grape);
    // Longer than one interval of 1.5 s, so a drop still pending at the death would have appeared.
    f.RunScaledSeconds(1.6);
    EXPECT_FALSE(grape.GetObject().IsActiveSelf());
    EXPECT_EQ(f.Out("GrapeKernel"), 3) << "none after its death";
}

TEST(SpawningFruit, AKernelOnTheGroundGoesBackToItsOwnPool) {
    FruitFixture f;
    Enemy& grape = f.Spawn(EnemyType::Grape, 0.0f, -3.0f);
    // Holds the grape in the air near the ground, so the first thing to land is its kernel.
    grape.isMoveStop = true;
    f.world.RunUntil([&] { return f.Out("GrapeKernel") == 1; });
    // Emptied so that the messages and the error count below belong to the landing alone.
    f.log.Clear();
    f.world.RunUntil([&] { return f.Out("GrapeKernel") == 0; }, 120);
    EXPECT_TRUE(f.log.Contains(engine::LogLevel::Info, "GrapeKernel(Clone)이 ground 트리거에 닿음!"));
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0) << "returned to the pool \"GrapeKernel\"";
    EXPECT_TRUE(f.Stage().isGameOver);
}

// An orange of the given side: each one draws its side when it is enabled.
Orange& OrangeHeading(FruitFixture& f, float side, float x, float y) {
    // The product is positive only when the drawn direction has the sign of the wanted side, given
    // as -1 or 1. A wrong draw goes back to the pool before the next spawn, so a single orange
    // stays out however many tries it takes.
    while (true) {
        auto& orange = static_cast<Orange&>(f.Spawn(EnemyType::Orange, x, y));
        if (orange.MoveDir().x * side > 0.0f) {
            return orange;
        }
        ObjectPool::ReturnToPool("Orange", orange.GetObject());
    }
}

TEST(SpawningFruit, AnOrangeHeadsLeftOrRightAndFallsStraightAboveItsLine) {
    FruitFixture f;
    for (const float side : {-1.0f, 1.0f}) {
        Orange& orange = OrangeHeading(f, side, 1.0f, 3.5f);
        EXPECT_FLOAT_EQ(orange.MoveDir().x, side * kDirX);
        EXPECT_FLOAT_EQ(orange.MoveDir().y, kDirY);
        EXPECT_EQ(orange.DesiredDir().x, orange.MoveDir().x);
        // Above y 2 only down: its own step and the base fall, twice the fall speed.
        const double t0 = engine::Time::NowPrecise();
        f.world.RunFrames(30);
        const double fell = engine::Time::NowPrecise() - t0;
        EXPECT_FLOAT_EQ(orange.GetTransform().Position().x, 1.0f);
        EXPECT_NEAR(3.5f - orange.GetTransform().Position().y, 2.0 * orange.fallSpeed * fell, 0.05);
        ObjectPool::ReturnToPool("Orange", orange.GetObject());
    }
}

TEST(SpawningFruit, AnOrangeBelowItsLineTurnsAtTheWallItMeets) {
    FruitFixture f;
    // Starts below y 2, where the orange also moves sideways, and 0.45 from the wall's inner face.
    Orange& orange = OrangeHeading(f, 1.0f, 2.3f, 1.5f);
    // DesiredDir flips at once when the wall is met, while MoveDir follows it step by step. The
    // flip therefore marks the exact step to check.
    f.world.RunUntil([&] { return orange.DesiredDir().x < 0.0f; }, 600);
    EXPECT_NEAR(orange.DesiredDir().x, -kDirX, 1e-5f);
    EXPECT_NEAR(orange.DesiredDir().y, kDirY, 1e-5f);
    EXPECT_EQ(orange.GetComponent<Animator>()->LastTrigger(), Animator::StringToHash("Wall"));
    EXPECT_LE(orange.GetTransform().Position().x, kWallInside - 0.05f + 1e-3f) << "a skin short of the wall";
    // The step that met the wall turned the direction 1 − e^(−20 × 0.02) of the way round.
    const float k = 1.0f - std::exp(-0.4f);
    const engine::Vector2 turned = engine::Vector2{kDirX + (-kDirX - kDirX) * k, kDirY}.Normalized();
    EXPECT_NEAR(orange.MoveDir().x, turned.x, 1e-5f);
    EXPECT_NEAR(orange.MoveDir().y, turned.y, 1e-5f);
    // After a second of further steps the turn has gone past the vertical.
    f.world.RunFrames(60);
    EXPECT_LT(orange.MoveDir().x, 0.0f) << "heading back left";
    EXPECT_LT(orange.GetTransform().Position().x, 2.5f);
}

TEST(SpawningFruit, ACoconutShieldsTheFruitNearItButNoCoconutOrBossPart) {
    FruitFixture f;
    auto& coconut = static_cast<Coconut&>(f.InReach(EnemyType::Coconut, 0.0f));
    // The apple stands between the two coconuts, 1 away from each, so both link it. The banana is
    // 1 from the first and 3 from the second and is still reached by both, while the apple at y
    // 7.5 is too far up.
    Enemy& apple = f.InReach(EnemyType::Apple, 1.0f);
    Enemy& banana = f.InReach(EnemyType::Banana, -1.0f);
    Enemy& other = f.InReach(EnemyType::Coconut, 2.0f);
    Enemy& boss = f.InReach(EnemyType::Melon, -2.0f);
    boss.isBoss = true;
    Enemy& far = f.Spawn(EnemyType::Apple, 0.0f, 7.5f);
    for (Enemy* still : {static_cast<Enemy*>(&coconut), &apple, &banana, &other, &boss, &far}) {
        still->fallSpeed = 0.0f;
    }
    f.world.Frame();

    EXPECT_TRUE(Has(coconut.Linked(), &apple));
    EXPECT_TRUE(Has(coconut.Linked(), &banana));
    EXPECT_EQ(coconut.Linked().size(), 2u);
    EXPECT_EQ(apple.coconutChainCount, 2) << "linked by both coconuts";
    EXPECT_EQ(far.coconutChainCount, 0);
    EXPECT_EQ(boss.coconutChainCount, 0);
    EXPECT_EQ(coconut.coconutChainCount, 0);
    // The shield object follows the link count, so it gets a further frame to catch up.
    f.world.Frame();
    EXPECT_TRUE(apple.shield->IsActiveSelf());
    EXPECT_FALSE(far.shield->IsActiveSelf());
    const auto lines = coconut.GetObject().GetComponentsInChildren<engine::LineRenderer>();
    ASSERT_EQ(lines.size(), 2u);
    // There is one line per link, running from the coconut at point 0 to the linked fruit at point
    // 1.
    EXPECT_EQ(lines[0]->GetPosition(0), coconut.GetTransform().Position());
    EXPECT_EQ(lines[0]->GetPosition(1), apple.GetTransform().Position());

    const float hp = apple.currentHP;
    // While the count is above zero a hit costs no HP and shows a block text instead.
    apple.TakeDamage(1.0f, {}, 90.0f, false, 0.0f);
    EXPECT_FLOAT_EQ(apple.currentHP, hp);
    EXPECT_EQ(f.Out("BlockText"), 1);

    // Both coconuts have to die before the apple can be hurt.
    Kill(coconut);
    // The links are counted, not just flagged: the first death takes the apple from 2 to 1 and
    // leaves it protected, the second takes it to 0.
    f.world.RunUntil([&] { return !coconut.GetObject().IsActiveSelf(); });
    f.world.Frame();
    EXPECT_EQ(apple.coconutChainCount, 1);
    EXPECT_EQ(banana.coconutChainCount, 1) << "the other coconut reaches it too";
    EXPECT_TRUE(coconut.Linked().empty());
    f.world.Frame();
    EXPECT_TRUE(coconut.GetObject().GetComponentsInChildren<engine::LineRenderer>(true).empty()) << "lines destroyed";
    apple.TakeDamage(1.0f, {}, 90.0f, false, 0.0f);
    EXPECT_FLOAT_EQ(apple.currentHP, hp);

    Kill(other);
    f.world.RunUntil([&] { return !other.GetObject().IsActiveSelf(); });
    f.world.Frame();
    EXPECT_EQ(apple.coconutChainCount, 0);
    apple.TakeDamage(1.0f, {}, 90.0f, false, 0.0f);
    // With the last link gone the full damage of 1 arrives.
    EXPECT_FLOAT_EQ(apple.currentHP, hp - 1.0f);
    f.world.Frame();
    EXPECT_FALSE(apple.shield->IsActiveSelf());
}

TEST(SpawningFruit, ACoconutThatLandsLetsGoOfEverythingItLinked) {
    FruitFixture f;
    auto& coconut = static_cast<Coconut&>(f.InReach(EnemyType::Coconut, 0.0f));
    Enemy& apple = f.InReach(EnemyType::Apple, 1.0f);
    apple.isMoveStop = true;
    // Without a link before the landing, a count of 0 after it would say nothing.
    ASSERT_EQ(apple.coconutChainCount, 1);
    // Placed close to the ground, so the landing comes within a few frames.
    coconut.GetTransform().SetPosition({0.0f, -3.2f, 0.0f});
    f.log.Clear();
    f.world.RunUntil([&] { return !coconut.GetObject().IsActiveSelf(); }, 120);
    EXPECT_EQ(apple.coconutChainCount, 0);
    EXPECT_TRUE(f.Stage().isGameOver);
    EXPECT_EQ(f.Out("AttackBoomEffect"), 1);
    // Other fruit, such as the grape's kernel, do log this line when they touch the ground.
    EXPECT_FALSE(f.log.Contains(engine::LogLevel::Info, "ground 트리거에 닿음")) << "a coconut lands silently";
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
}

TEST(SpawningFruit, ACoconutCompletesTutorialStepThreeWhenHitAndFourWhenItDies) {
    FruitFixture f(Chapter::Chapter1, IngameFixture::Tutorial::Played);
    TutorialManager& tutorial = *TutorialManager::instance;
    // Starts a chosen step: it waits until the tutorial has begun and no message is showing, sets
    // the index one below the step and lets NextTutorial move on to it. For step 3 the index is
    // set to 2 and advances to 3.
    const auto beginStep = [&](int step) {
        f.world.RunUntil([&] { return !tutorial.isTutorial && tutorial.currentTutorialIndex >= 0; });
        tutorial.currentTutorialIndex = step - 1;
        tutorial.NextTutorial();
    };
    beginStep(3);
    auto& coconut = static_cast<Coconut&>(f.InReach(EnemyType::Coconut, 0.0f));
    coconut.fallSpeed = 0.0f;
    EXPECT_TRUE(coconut.tutorialMidPoint->IsActiveSelf());
    // One point of damage leaves the coconut alive, which keeps step three, the hit, apart from
    // step four, the death.
    coconut.TakeDamage(1.0f, {}, 90.0f, false, 0.0f);
    EXPECT_LT(coconut.currentHP, coconut.maxHP) << "the damage first";
    EXPECT_TRUE(tutorial.isTutorial) << "the step's clear message";

    // Waits for the clear message of step three to close, since a message still showing would hide
    // whether step four sets one.
    beginStep(4);
    EXPECT_EQ(tutorial.currentTutorialIndex, 4);
    Kill(coconut);
    EXPECT_FALSE(tutorial.isTutorial) << "not at the death itself";
    f.world.RunUntil([&] { return !coconut.GetObject().IsActiveSelf(); });
    EXPECT_TRUE(tutorial.isTutorial);
    EXPECT_FALSE(coconut.tutorialMidPoint->IsActiveSelf());
}

}  // namespace
}  // namespace game
