/*
 * These tests follow what a run earns: gold and EXP gains, the clear and pause panels, banking
 * into the saved profile, and the pickups that fly to the screen's counters. Each test builds its
 * own FruitFixture, calls the run through f.Run() or a button, then advances the world and reads
 * labels, flags and positions. Two clocks matter. RunScaledSeconds follows the time scale, which
 * pauses and panels set to zero, while RunForRealSeconds and RealSecondsUntil go on regardless. A
 * check on delayed work therefore has to pick the clock that the work itself runs on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/combat/CameraShake.h"
#include "game/combat/PerkManager.h"
#include "game/flow/ComboManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/SimpleTimer.h"
#include "tests/game/enemies/FruitFixture.h"
#include "tests/game/stage/PerkOffer.h"

namespace game {
namespace {

// Neither lookup is checked, so the name has to exist below GameClearPanel and carry a Text. The
// label is read afresh on each call, which lets a polling lambda watch it change.
std::string ClearLabel(const FruitFixture& f, const std::string& name) {
    return f.Find("GameClearPanel").FindDescendant(name)->GetComponent<engine::Text>()->text;
}

// Invokes the click event directly, with no pointer or layout involved. The listeners have run
// when it returns, so callers check the result without a frame in between.
void Press(const FruitFixture& f, const std::string& button) {
    f.Find(button).GetComponent<engine::Button>()->onClick.Invoke();
}

TEST(RunResults, GoldGainsRoundHalfToEvenAfterHalfASecondWithFiveCoinsAndTheSound) {
    FruitFixture f;
    engine::Transform& at = f.Spawn(EnemyType::Banana).GetTransform();
    // The amounts tell the rounding modes apart: half to even gives 2 + 4 + 0 = 6, half up would
    // give 3 + 4 + 0 = 7 and truncation 2 + 3 + 0 = 5.
    for (const float amount : {2.5f, 3.5f, 0.4f}) {
        f.Run().AddGold(at, amount);
    }
    EXPECT_EQ(f.Out("Gold"), 15) << "five coins a gain, also for 0.4";
    // Taken after the three gains, so the difference below counts only sounds played when the gold
    // arrives.
    const std::size_t sounds = f.PlaysOf("골드");
    // 0.45 s and then 0.1 s more bracket the half second: nothing has arrived before it,
    // everything after it.
    f.RunScaledSeconds(0.45);
    EXPECT_EQ(f.Run().gainedGold, 0);
    f.RunScaledSeconds(0.1);
    EXPECT_EQ(f.Run().gainedGold, 6) << "2.5 adds 2, 3.5 adds 4, 0.4 adds 0";
    EXPECT_EQ(f.Label("GainedGoldText"), "6");
    EXPECT_EQ(f.PlaysOf("골드") - sounds, 1u) << "\"골드\", once: the sound's cooldown takes the other two";
}

TEST(RunResults, TheClearPanelCountsUpOnRealTimeWhileTimeStandsAndEndsOnTheTargets) {
    FruitFixture f;
    // Stage and combo get values whose counts last differently, 0.8 s and 1.0 s, so one label can
    // be seen finished while the other still runs.
    f.Stage().currentStage = 60;
    ComboManager::instance->currentCombo = 300;
    f.Run().gainedGold = 7;
    const engine::Vector3 rest = f.Find("Main Camera").GetTransform().Position();
    CameraShake::instance->Shake(1.0f, 10.0f);
    f.world.RunFrames(5);
    // The camera has to be displaced first, otherwise finding it at rest after GameClear would
    // prove nothing.
    ASSERT_NE(f.Find("Main Camera").GetTransform().Position(), rest);

    f.Run().GameClear();
    EXPECT_FALSE(CameraShake::instance->IsShaking());
    EXPECT_EQ(f.Find("Main Camera").GetTransform().Position(), rest) << "the camera rests behind the panel";
    EXPECT_TRUE(f.Find("GameClearPanel").IsActiveSelf());
    EXPECT_TRUE(PerkManager::instance->isPerkPanel);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);

    std::vector<int> gold;
    // The predicate does two jobs: it samples the gold label at every poll, for the sorted check
    // below, and it ends the wait once the stage label reaches its target. The wait is in real
    // seconds because the time scale is zero here.
    const double stageDone = f.RealSecondsUntil([&] {
        gold.push_back(std::stoi(ClearLabel(f, "ResultGoldText")));
        return ClearLabel(f, "ResultStageText") == "60";
    });
    EXPECT_NEAR(stageDone, 0.8, 0.05) << "a stage of 50 or more counts for 0.8 s";
    EXPECT_TRUE(std::is_sorted(gold.begin(), gold.end()));
    EXPECT_EQ(ClearLabel(f, "ResultGoldText"), "7");
    EXPECT_NE(ClearLabel(f, "ResultComboText"), "COMBO 300") << "300 combos count for 1.0 s";
    // About 0.8 s have passed, so 0.25 s more carries the combo past its 1.0 s.
    f.world.RunForRealSeconds(0.25);
    EXPECT_EQ(ClearLabel(f, "ResultComboText"), "COMBO 300");
    EXPECT_EQ(ClearLabel(f, "ClearGoldText"), "500");
    EXPECT_TRUE(CurrencyManager::instance->chaper1Clear);
}

TEST(RunResults, TimeTextsShowWholeMinutesAndSecondsWithAtLeastTwoDigitsEach) {
    FruitFixture f;
    engine::Text& label = *f.Find("GameClearPanel").FindDescendant("ResultTimeText")->GetComponent<engine::Text>();
    // 75.9 is cut to 75 whole seconds, one minute and 15, where rounding would show 01:16.
    // Negative time is held at zero, and 6000 / 60 = 100 minutes shows that the minutes may grow
    // to three digits.
    for (const auto& [seconds, shown] : std::vector<std::pair<float, std::string>>{
             {75.9f, "TIME 01:15"}, {0.0f, "TIME 00:00"}, {-3.0f, "TIME 00:00"}, {6000.0f, "TIME 100:00"}}) {
        f.Run().UpdateTimeText(seconds, &label);
        EXPECT_EQ(label.text, shown);
    }
    // A missing label has to be tolerated; the test passes here simply by not crashing.
    f.Run().UpdateTimeText(5.0f, nullptr);
}

TEST(RunResults, TheGoldDungeonCountsSixtyRealSecondsDownThroughPausesAndClearsAtZero) {
    FruitFixture f(Chapter::GoldDungeon);
    // One frame takes the timer just below 60, and only whole seconds are shown, hence 00:59.
    f.world.Frame();
    EXPECT_EQ(f.Label("TimeText"), "00:59");
    // Read just before the pause, so the wait measured below can be compared with exactly what was
    // left.
    const float remaining = f.Run().timer->currentTime;
    Press(f, "PauseButton");
    EXPECT_TRUE(f.Find("PausePanel").IsActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const double left = f.RealSecondsUntil([&] { return f.Find("GameClearPanel").IsActiveSelf(); });
    EXPECT_NEAR(left, remaining, 0.02) << "real time runs on through the pause";
    EXPECT_EQ(f.Label("TimeText"), "00:00");
    EXPECT_FLOAT_EQ(f.Run().timer->currentTime, 0.0f);
    // Gives the panel's counting labels time to finish before they are read.
    f.world.RunForRealSeconds(1.0);
    EXPECT_EQ(ClearLabel(f, "ResultTimeText"), "TIME 00:00");
    EXPECT_EQ(ClearLabel(f, "ClearGoldText"), "0");
    const CurrencyManager& profile = *CurrencyManager::instance;
    EXPECT_FALSE(profile.chaper1Clear || profile.chaper2Clear || profile.chaper3Clear);
}

TEST(RunResults, PauseAndContinueSwitchTheFlagWithTheTimeScale) {
    FruitFixture f;
    // The shake would last a second and no frame runs before the check, so only the pause itself
    // can have ended it.
    CameraShake::instance->Shake(1.0f, 10.0f);
    Press(f, "PauseButton");
    EXPECT_FALSE(CameraShake::instance->IsShaking());
    EXPECT_TRUE(PerkManager::instance->isPerkPanel);
    // Frames run while paused show that nothing sets the time scale back on its own.
    f.world.RunFrames(3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Press(f, "ContinueButton");
    EXPECT_FALSE(f.Find("PausePanel").IsActiveSelf());
    EXPECT_FALSE(PerkManager::instance->isPerkPanel);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(RunResults, EachBankAddsTheGoldGainedSinceTheLastOneAndSaves) {
    FruitFixture f;
    f.Run().gainedGold = 40;
    const int held = CurrencyManager::instance->heldGold;
    // gainedGold is not reset by banking, so each bank adds only the difference to what was banked
    // before: 40, then 0, then 65 - 40 = 25.
    f.Run().AddMainGold();
    f.Run().AddMainGold();
    EXPECT_EQ(CurrencyManager::instance->heldGold, held + 40) << "a second bank with nothing new adds nothing";
    EXPECT_TRUE(f.log.Has(engine::LogLevel::Info, "돈"));

    // MENU on the game-over panel, back through RESURRECTION, 25 more, MENU again.
    f.Run().gainedGold += 25;
    f.Run().AddMainGold();
    EXPECT_EQ(CurrencyManager::instance->heldGold, held + 65);
    EXPECT_EQ(f.Run().gainedGold, 65) << "the panels keep showing the run's whole gain";
    // The file is read before the clear reward is added, so it shows that AddMainGold itself wrote
    // the save.
    std::ifstream save(f.data.Path() / "playerData.json");
    const std::string text{std::istreambuf_iterator<char>(save), {}};
    EXPECT_NE(text.find("\"gold\": " + std::to_string(held + 65)), std::string::npos) << text;

    f.Run().AddClearGold();
    EXPECT_EQ(CurrencyManager::instance->heldGold, held + 65 + 500) << "chapter 1's clear reward";
}

TEST(RunResults, GoldHeldAndGainedStopsAtTheLargestAmountInsteadOfWrapping) {
    constexpr int max = std::numeric_limits<int>::max();
    FruitFixture f;
    engine::Transform& at = f.Spawn(EnemyType::Banana).GetTransform();
    f.Run().gainedGold = max - 1;
    // 1e12 is far beyond an int, and converting such a float directly is undefined in C++. The
    // amount has to be limited before the conversion, and the sum again, since only 1 is left
    // below the maximum.
    f.Run().AddGold(at, 1e12f);
    f.RunScaledSeconds(0.55);
    EXPECT_EQ(f.Run().gainedGold, max);

    // There is room for 10 and the bank brings the maximum, so the addition itself has to stop at
    // the limit.
    CurrencyManager::instance->heldGold = max - 10;
    f.Run().AddMainGold();
    EXPECT_EQ(CurrencyManager::instance->heldGold, max);
    f.Run().AddClearGold();
    EXPECT_EQ(CurrencyManager::instance->heldGold, max);
    std::ifstream save(f.data.Path() / "playerData.json");
    const std::string text{std::istreambuf_iterator<char>(save), {}};
    // The comma in the search text makes the match cover the whole number, not just its first
    // digits.
    EXPECT_NE(text.find("\"gold\": 2147483647,"), std::string::npos) << text;
}

TEST(RunResults, OneGainGivesAtMostOneLevelAndTheSurplusIsLost) {
    FruitFixture f;
    LevelManager& level = *LevelManager::instance;
    // 9 + 16 = 25 passes the limit of 10 with 15 to spare, exactly enough to fill the next bar of
    // 10 + 5 = 15. A carried surplus would show as EXP or as a third level; instead the bar
    // restarts at 0 on level 2.
    level.currentExp = 9.0f;
    level.maxExp = 10.0f;
    level.requiredEXPIncrement = 5.0f;
    level.EXPAdd(16.0f);
    f.RunScaledSeconds(0.25);
    EXPECT_FLOAT_EQ(level.currentExp, 9.0f) << "EXP arrives 0.3 s later";
    f.RunScaledSeconds(0.1);
    EXPECT_FLOAT_EQ(level.currentExp, 0.0f);
    EXPECT_FLOAT_EQ(level.maxExp, 15.0f);
    EXPECT_FLOAT_EQ(level.currentLevel, 2.0f);
    EXPECT_EQ(f.Label("LevelText"), "Lv.2");
    EXPECT_FLOAT_EQ(f.Find("EXPSlider").GetComponent<engine::Slider>()->Value(), 0.0f);
    EXPECT_TRUE(PerkManager::instance->isPerkPanel) << "the level-up pauses for its perk cards";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Choosing a card ends the level-up pause. Without it the time scale would stay at zero and
    // the next gain could not arrive.
    PerkOffer::Choose(f.world, 1);
    EXPECT_FALSE(PerkManager::instance->isPerkPanel);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The gain is requested before the pause, so its 0.3 s delay is already pending when time
    // stops. A real second leaves it waiting, and 0.35 scaled seconds after the continue deliver
    // it.
    level.EXPAdd(5.0f);
    f.Run().TimeScalePause();
    f.world.RunForRealSeconds(1.0);
    EXPECT_FLOAT_EQ(level.currentExp, 0.0f) << "gains wait while time stands";
    f.Run().TimeScaleContinue();
    f.RunScaledSeconds(0.35);
    EXPECT_FLOAT_EQ(level.currentExp, 5.0f);
    // The slider holds the filled fraction, 5 of 15, not the EXP amount.
    EXPECT_FLOAT_EQ(f.Find("EXPSlider").GetComponent<engine::Slider>()->Value(), 5.0f / 15.0f);
}

TEST(Pickups, OrbsFlyToTheBarAndGoBackASecondAfterTouchingIt) {
    FruitFixture f;
    engine::SceneObject& orb = *ObjectPool::SpawnFromPool("EXP", {0.0f, 2.0f, 0.0f});
    const engine::Vector3 bar = f.Run().expSlider->GetTransform().Position();
    EXPECT_LT(bar.y, -4.0f) << "the bar's world target sits on the bar at the bottom of the screen";
    f.Run().TimeScalePause();
    f.world.RunForRealSeconds(2.0);
    EXPECT_EQ(orb.GetTransform().Position(), (engine::Vector3{0.0f, 2.0f, 0.0f})) << "still while time stands";
    f.Run().TimeScaleContinue();
    f.world.RunUntil([&] { return f.Out("EXPEffect") == 1; }, 600);
    EXPECT_EQ(f.Out("EXPEffect"), 1);
    // Measured from the touch, which the effect marks, and not from the spawn. The reference stays
    // usable afterwards because a returned orb is only deactivated.
    const double back = f.ScaledSecondsUntil([&] { return !orb.IsActiveSelf(); });
    EXPECT_NEAR(back, 1.0, 0.05);
}

TEST(Pickups, EveryTouchOfTheBarShowsItsEffectWhileTheOrbGoesBackOnce) {
    FruitFixture f;
    const engine::Vector3 bar = f.Run().expSlider->GetTransform().Position();
    // Spawned right on the bar, so the first touch comes at once and starts the one-second wait
    // for the return.
    engine::SceneObject& orb = *ObjectPool::SpawnFromPool("EXP", bar);
    f.world.RunFrames(2);
    EXPECT_EQ(f.Out("EXPEffect"), 1);
    // Moving the orb away ends the contact; only then does putting it back count as a new touch.
    orb.GetTransform().SetPosition(bar + engine::Vector3{0.0f, 3.0f, 0.0f});
    f.world.RunFrames(2);
    orb.GetTransform().SetPosition(bar);
    f.world.RunFrames(2);
    EXPECT_EQ(f.Out("EXPEffect"), 2) << "the second touch shows its effect too";
    f.RunScaledSeconds(1.0);
    EXPECT_FALSE(orb.IsActiveSelf());
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0) << "returned once";
}

TEST(Pickups, CoinsJumpForFourTenthsOfASecondThenHomeInOnTheGoldCounter) {
    FruitFixture f;
    // A fixed seed makes the scatter of the coins the same on every run.
    engine::Random::Seed(7);
    std::vector<engine::SceneObject*> coins;
    for (int i = 0; i < 12; ++i) {
        coins.push_back(ObjectPool::SpawnFromPool("Gold", {0.0f, 0.0f, 0.0f}));
    }
    // Half a frame before 0.4 s: the last frame of the arc, before any homing.
    f.RunScaledSeconds(0.4 - 1.0 / 120.0);
    std::vector<engine::Vector2> landed;
    for (engine::SceneObject* coin : coins) {
        const engine::Vector3 at = coin->GetTransform().Position();
        landed.emplace_back(at.x, at.y);
    }
    // Each landing point is 0.5 to 2 away from some point 0.3 to 0.8 above the start.
    for (const engine::Vector2 point : landed) {
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
        // A coin's own lift is unknown, so the bounds are tested against the whole range of lifts.
        // Clamping y gives the closest possible centre, and the farthest one is always an end of
        // the range. For a coin at (0, 2.5) the nearest lift is 0.8 and the distance 1.7, within
        // 2; the farthest is 2.2, above 0.5.
        const float nearestLift = engine::MathUtil::Clamp(point.y, 0.3f, 0.8f);
        const float nearest = (point - engine::Vector2(0.0f, nearestLift)).Magnitude();
        const float farthest = std::max((point - engine::Vector2(0.0f, 0.3f)).Magnitude(),
                                        (point - engine::Vector2(0.0f, 0.8f)).Magnitude());
        EXPECT_LE(nearest, 2.0f + 1e-3f);
        EXPECT_GE(farthest, 0.5f - 1e-3f);
    }
    // And they scatter: a coin that never moved would leave them all on the start.
    float widest = 0.0f;
    for (const engine::Vector2 a : landed) {
        for (const engine::Vector2 b : landed) {
            widest = std::max(widest, (a - b).Magnitude());
        }
    }
    EXPECT_GT(widest, 1.0f);
    // The lift alone takes a coin at most 0.8 from the start, so one beyond 0.9 shows the added
    // offset.
    const auto far = std::count_if(landed.begin(), landed.end(), [](engine::Vector2 p) { return p.Magnitude() > 0.9f; });
    EXPECT_GT(far, 0);

    // Adds back the half frame left out above, which makes 0.9 s since the spawn: the arc of 0.4 s
    // and 0.5 s of homing.
    f.RunScaledSeconds(0.5 + 1.0 / 120.0);
    const engine::Vector3 counter = f.Run().goldUIPos->GetTransform().Position();
    for (engine::SceneObject* coin : coins) {
        EXPECT_LT((coin->GetTransform().Position() - counter).Magnitude(), 0.1f);
    }
}

TEST(Pickups, DamageNumbersStartEachLifeWithoutTheMotionOfTheirLast) {
    FruitFixture f;
    engine::SceneObject& number = *ObjectPool::SpawnFromPool("DamageText", {0.0f, 0.0f, 0.0f});
    const float thrown = number.GetComponent<engine::Rigidbody>()->Velocity().y;
    EXPECT_GT(thrown, 0.0f);
    // Waits until gravity has turned the throw into a fall, so that there is old motion to get rid
    // of.
    f.world.RunUntil([&] { return number.GetComponent<engine::Rigidbody>()->Velocity().y < -2.0f; });
    // Switching the object off and on starts a new life without the pool. If the throw were added
    // to the leftover fall, the speed would come out more than 2 below the first one.
    number.SetActive(false);
    number.SetActive(true);
    EXPECT_FLOAT_EQ(number.GetComponent<engine::Rigidbody>()->Velocity().y, thrown);
}

}  // namespace
}  // namespace game
