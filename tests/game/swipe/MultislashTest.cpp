/*
 * Runs the Multislash skill in the real scene, from the tap on its icon to its last impact.
 * PressSkill fires it, Watch then advances the world and notes when each fruit is first marked and
 * first hurt, and SkillStateEnded tells whether everything the skill changed is back. The times
 * are in real seconds, because the skill slows game time to a tenth: marks from 1.0 s on, 0.07 s
 * apart, each impact 2 s after its mark. For three fruits that means marks at 1.0, 1.07 and 1.14 s
 * and impacts at 3.0, 3.07 and 3.14 s, and the tests choose their waiting times around these.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/combat/SkillManager.h"
#include "game/flow/TutorialManager.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

using engine::Vector2;
using game::Enemy;

/// The real scene with the skill ready: three still fruit at 5, 2 and 8 units from the avatar,
/// every other fruit of the stage parked high above the field, out of reach, the gauge full.
class MultislashTest : public testing::Test {
protected:
    explicit MultislashTest(IngameFixture::Tutorial tutorial = IngameFixture::Tutorial::Skipped) : f(tutorial) {
        // PressSkill needs this system, both to lay out the icon and to have the tap reach it.
        f.game.world.AddSystem<engine::UiSystem>(f.game.world);
        const engine::Vector3 avatar = f.Avatar().GetTransform().Position();
        // Deliberately out of order, so that marking nearest first, fruits[1], fruits[0],
        // fruits[2], differs from the order of placing.
        const float distances[] = {5.0f, 2.0f, 8.0f};
        for (std::size_t i = 0; i < 3; ++i) {
            Enemy& fruit = f.Place(i, {avatar.x, avatar.y + distances[i]}, 1000.0f);
            fruit.isAttackable = true;
            // Both speeds are set alike and not to zero, so that a test can tell a frozen fruit,
            // at 0, from a thawed one, back at its base speed.
            fruit.baseFallSpeed = 1.5f;
            fruit.fallSpeed = 1.5f;
            fruits.push_back(&fruit);
        }
        FillGauge();
    }

    game::Swipe& Swipe() const { return f.Swipe(); }
    // Sets the points directly, without the steps of SkilLGageUp.
    void FillGauge() { Swipe().currentSkillGage = Swipe().maxSkillGage; }
    /// A tap on the in-game skill icon.
    void PressSkill() {
        // The icon's rectangle is read right after this, so the layout has to be up to date.
        f.game.world.GetSystem<engine::UiSystem>()->Layout();
        const Vector2 centre =
            f.game.Find("SkillImage").GetComponent<engine::RectTransform>()->CanvasRect().Center() * 0.5f;
        // Press and release each get a frame of their own, so the call always takes two frames.
        // The skill fires at the release.
        f.pointer->Press(engine::Time::RealTimePrecise(), centre);
        f.game.world.Frame();
        f.pointer->Release(engine::Time::RealTimePrecise(), centre);
        f.game.world.Frame();
    }
    /// Runs until `seconds` of real time have passed since `start`, noting the real time of each
    /// fruit's mark (its first cut) and impact (its first loss of hit points).
    void Watch(double start, double seconds) {
        f.game.world.RunUntil([&] {
            const double now = engine::Time::RealTimePrecise() - start;
            for (Enemy* fruit : fruits) {
                // Only the first sighting counts, and the maps live on between calls, so a test
                // can watch in several stretches as long as it passes the same start. Times are
                // taken once a frame, which is why the checks allow a frame of tolerance.
                if (!fruit->cutPoints.empty() && !marked.contains(fruit)) {
                    marked[fruit] = now;
                }
                if (fruit->currentHP < 1000.0f && !hit.contains(fruit)) {
                    hit[fruit] = now;
                }
            }
            return now >= seconds;
        });
    }
    // The skill is over only when all of it is undone: its flag, the slowed time, the dimmed
    // screen and the hidden avatar.
    bool SkillStateEnded() const {
        return !Swipe().isSkilling && engine::Time::TimeScale() == 1.0f && !Swipe().skillDimdImage->IsActiveSelf() &&
               Swipe().player->spriteRenderer->IsEnabled();
    }

    SwipeFixture f;
    std::vector<Enemy*> fruits;
    std::map<Enemy*, double> marked;
    std::map<Enemy*, double> hit;
};

TEST_F(MultislashTest, TheGaugeFillsOnePointPerLandedHitAndStaysFullPastItsSize) {
    game::Swipe& swipe = Swipe();
    // A size of 20 makes one hit worth 1 / 20 = 0.05 of the bar.
    swipe.maxSkillGage = 20.0f;
    swipe.SkilLGageReset();
    const auto& bar = *swipe.skillSlider;
    struct Step {
        int hits;
        float gauge;
        float bar;
        bool full;
    };
    // The hits of a step come on top of those before it: 1, then 1 + 18 = 19, then 20, which is
    // full, then 21.
    const Step steps[] = {{1, 1.0f, 0.05f, false}, {18, 19.0f, 0.95f, false}, {1, 20.0f, 1.0f, true},
                          {1, 21.0f, 1.0f, true}};
    for (const Step& step : steps) {
        for (int i = 0; i < step.hits; ++i) {
            swipe.SkilLGageUp();
        }
        EXPECT_FLOAT_EQ(swipe.currentSkillGage, step.gauge);
        // The points may pass the size, 21 of 20, so the bar's value is capped before it is
        // compared with a full bar.
        EXPECT_FLOAT_EQ(std::min(bar.Value(), 1.0f), step.bar);
        EXPECT_EQ(swipe.skillGageMaxEffect->IsActiveSelf(), step.full) << step.gauge;
        EXPECT_EQ(swipe.skillImage->color, step.full ? engine::Color::White() : engine::Color(0.294f, 0.294f, 0.294f, 1.0f));
    }

    // Two real strokes through a still fruit land two hits: two points.
    swipe.SkilLGageReset();
    EXPECT_FALSE(swipe.skillGageMaxEffect->IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    // The setup lets the fruit fall; it has to stand still for both strokes to cross it at the
    // same place.
    fruits[1]->fallSpeed = 0.0f;
    const engine::Vector3 at = fruits[1]->GetTransform().Position();
    for (int stroke = 0; stroke < 2; ++stroke) {
        f.Stroke({{at.x - 1.0f, at.y + 0.4f}, {at.x + 1.0f, at.y + 0.4f}});
        // A point comes with the landed hit and not with the cut, so each stroke is given time to
        // land.
        f.Frames(15);
    }
    EXPECT_FLOAT_EQ(swipe.currentSkillGage, 2.0f);
}

TEST_F(MultislashTest, TheReleaseFreezesTheTargetsMarksThemNearestFirstAndLandsTenTimesTheAttackTwoSecondsLater) {
    const float attack = Swipe().attackPower;
    PressSkill();
    // One frame has passed since the release was queued, so going back by it gives the moment the
    // skill was fired.
    const double pressed = engine::Time::RealTimePrecise() - SwipeFixture::kFrame;
    EXPECT_FLOAT_EQ(Swipe().currentSkillGage, 0.0f) << "the gauge empties as the skill fires";
    EXPECT_TRUE(Swipe().isSkilling);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
    EXPECT_TRUE(Swipe().skillDimdImage->IsActiveSelf());
    for (const Enemy* fruit : fruits) {
        EXPECT_EQ(fruit->fallSpeed, 0.0f) << "frozen";
    }

    Watch(pressed, 3.3);
    // Looking up a missing fruit with [] would quietly add it with time 0, so the size is asserted
    // before the times are read.
    ASSERT_EQ(marked.size(), 3u);
    // Nearest first: 2, then 5, then 8 units away, 0.07 s of real time apart after the wind-up.
    const double tolerance = SwipeFixture::kFrame + 1e-6;
    EXPECT_NEAR(marked[fruits[1]], 1.0, tolerance);
    EXPECT_NEAR(marked[fruits[0]] - marked[fruits[1]], 0.07, tolerance);
    EXPECT_NEAR(marked[fruits[2]] - marked[fruits[0]], 0.07, tolerance);
    for (Enemy* fruit : fruits) {
        ASSERT_TRUE(hit.contains(fruit));
        EXPECT_NEAR(hit[fruit] - marked[fruit], 2.0, tolerance);
        EXPECT_FLOAT_EQ(fruit->currentHP, 1000.0f - 10.0f * attack);
        EXPECT_EQ(fruit->fallSpeed, fruit->baseFallSpeed) << "thawed";
    }
    EXPECT_TRUE(SkillStateEnded());
    // Checked apart from SkillStateEnded, which does not look at the coroutine.
    EXPECT_FALSE(Swipe().skillCoroutine.IsRunning());
    int shown = 0;
    for (const auto& root : f.game.world.Roots()) {
        root->ForEachInTree([&shown](engine::SceneObject& object) {
            const bool skillObject = object.Name() == "SkillWave(Clone)" || object.Name() == "SkillGhost(Clone)";
            shown += skillObject && object.IsActiveInScene() ? 1 : 0;

        });
    }
    EXPECT_EQ(shown, 0) << "skill waves and ghosts go back at the impacts";
}

// Each press fails for one reason alone: first the gauge is one point short, then it is full with
// no fruit in reach, then a skill is already running.
TEST_F(MultislashTest, ThePressDoesNothingWithoutAFullGaugeATargetOrWhileASkillRuns) {
    Swipe().currentSkillGage = Swipe().maxSkillGage - 1.0f;
    PressSkill();
    EXPECT_FALSE(Swipe().isSkilling);
    EXPECT_FLOAT_EQ(Swipe().currentSkillGage, Swipe().maxSkillGage - 1.0f) << "the gauge keeps its points";

    FillGauge();
    std::vector<engine::Vector3> places;
    for (Enemy* fruit : fruits) {
        places.push_back(fruit->GetTransform().Position());
        fruit->GetTransform().SetPosition(places.back() + engine::Vector3{0.0f, 40.0f, 0.0f});
    }
    // The fruits get a frame to take in their new places before the press looks for targets.
    f.Frames(1);
    PressSkill();
    EXPECT_FALSE(Swipe().isSkilling) << "no fruit can be hit up there";
    EXPECT_FLOAT_EQ(Swipe().currentSkillGage, Swipe().maxSkillGage);

    fruits[0]->GetTransform().SetPosition(places[0]);
    f.Frames(1);
    PressSkill();
    EXPECT_TRUE(Swipe().isSkilling);
    // The first skill has emptied the gauge. It is filled again so that only the running skill can
    // stop the second press, and a gauge that stays full shows that nothing was spent.
    FillGauge();
    PressSkill();
    EXPECT_FLOAT_EQ(Swipe().currentSkillGage, Swipe().maxSkillGage) << "one Multislash at a time";
}

class MultislashInTheTutorial : public MultislashTest {
protected:
    MultislashInTheTutorial() : MultislashTest(IngameFixture::Tutorial::Played) {}
};

TEST_F(MultislashInTheTutorial, ATutorialMessageBlocksThePressAndItsSkillStepIsDoneByThePressItself) {
    ASSERT_TRUE(game::TutorialManager::instance.IsAlive()) << "a first start plays the tutorial";
    game::TutorialManager& tutorial = *game::TutorialManager::instance;
    tutorial.isTutorial = true;
    tutorial.currentTutorialIndex = 4;
    PressSkill();
    EXPECT_FALSE(Swipe().isSkilling) << "blocked while a tutorial message shows";
    EXPECT_FLOAT_EQ(Swipe().currentSkillGage, Swipe().maxSkillGage);

    tutorial.isTutorial = false;
    // With the gauge empty the skill cannot fire, so what completes the step can only be the
    // press.
    Swipe().currentSkillGage = 0.0f;
    PressSkill();
    EXPECT_TRUE(tutorial.isTutorial) << "the step's clear message shows: the press did the step";
    EXPECT_FALSE(Swipe().isSkilling) << "though the skill could not fire";
}

TEST_F(MultislashTest, TheSkillEndsAtItsLastImpactWhenEveryTargetDiedOrVanishedFirst) {
    PressSkill();
    const double pressed = engine::Time::RealTimePrecise();
    // All three marks are made by 1.14 s and no impact comes before 3.0 s, so the fruits are lost
    // between the two.
    Watch(pressed, 1.3);
    ASSERT_EQ(marked.size(), 3u);
    for (Enemy* fruit : fruits) {
        fruit->currentHP = 0.0f;  // killed by something else meanwhile
    }
    // This is the farthest fruit, so the last impact, the one that ends the skill, belongs to a
    // fruit that is no longer there.
    f.game.Remove(*fruits[2]);  // and one gone back to its pool
    Watch(pressed, 3.0);
    EXPECT_FALSE(SkillStateEnded()) << "the last impact is still to come";
    Watch(pressed, 3.4);
    EXPECT_TRUE(SkillStateEnded());
}

TEST_F(MultislashTest, TargetsGoneBeforeTheirMarksEndTheSkillAfterTheMarks) {
    PressSkill();
    for (Enemy* fruit : fruits) {
        f.game.Remove(*fruit);
    }
    // The last mark would fall at 1.14 s. With nothing marked there is no impact to wait for, so
    // the skill is over by now and not two seconds later.
    Watch(engine::Time::RealTimePrecise(), 1.2);
    EXPECT_TRUE(marked.empty());
    EXPECT_TRUE(SkillStateEnded()) << "no impact was left to end it";
}

TEST_F(MultislashTest, AFruitThatDiedAndCameBackFromThePoolIsNeitherMarkedNorHitInItsNewLife) {
    PressSkill();
    const double pressed = engine::Time::RealTimePrecise();
    // Falls between the first mark and the second, so just one fruit has been marked.
    Watch(pressed, 1.03);
    ASSERT_EQ(marked.size(), 1u) << "the nearest is marked";
    // The marked fruit and one still to be marked die and come back from the pool.
    for (Enemy* fruit : {fruits[1], fruits[2]}) {
        // The same object comes back, active, at the same place and with full hit points, so
        // nothing but its new life sets it apart from the target the skill chose.
        const engine::Vector3 at = fruit->GetTransform().Position();
        f.game.Remove(*fruit);
        fruit->GetObject().SetActive(true);
        fruit->GetTransform().SetPosition(at);
        fruit->currentHP = 1000.0f;
        fruit->cutPoints.clear();
    }
    // Old entries are dropped, so whatever is noted from here on belongs to the time after the
    // return.
    marked.clear();
    Watch(pressed, 3.5);
    EXPECT_FALSE(marked.contains(fruits[2])) << "not marked in its new life";
    EXPECT_FALSE(marked.contains(fruits[1]));
    EXPECT_FALSE(hit.contains(fruits[1])) << "the first life's impact spares the second";
    EXPECT_TRUE(hit.contains(fruits[0]));
    EXPECT_TRUE(SkillStateEnded());
}

TEST_F(MultislashTest, WithoutAGhostTheMarksLeaveNoSkillGhostAndAllElseHappens) {
    Swipe().player->ghost = nullptr;
    PressSkill();
    Watch(engine::Time::RealTimePrecise(), 3.4);
    EXPECT_EQ(marked.size(), 3u);
    EXPECT_EQ(hit.size(), 3u);
    EXPECT_EQ(f.game.log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(SkillStateEnded());
}

}  // namespace
