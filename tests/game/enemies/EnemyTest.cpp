/*
 * Runs single fruit through their lives inside the real in-game scene: falling, coming into reach,
 * taking hits, dying or landing, and going back to their pools. Most tests spawn a fruit through
 * FruitFixture, strike it with Hit and then compare its fields, the pooled objects out in the
 * scene and the shared managers with expected values. Simulated time drives the delayed effects,
 * so a test runs frames or scaled seconds between an action and its late results. A fruit has to
 * pass through a frame below its attackable height before a hit can land, which is what InReach
 * arranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Animator.h"
#include "game/combat/CameraShake.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"
#include "game/flow/ComboManager.h"
#include "game/flow/LevelManager.h"
#include "game/services/ObjectPool.h"
#include "game/services/WorldText.h"
#include "tests/game/enemies/FruitFixture.h"

namespace game {
namespace {

// A slash angle that counts as a real cut, so a melon struck with it turns angry.
constexpr float kSwipeAngle = 90.0f;
// An angle past the range of real slashes: a hit with it does damage but leaves a melon calm, so
// its speed stays comparable.
constexpr float kNoCut = 3000.0f;

// What a pool does between two lives of one object.
void NewLife(Enemy& enemy) {
    // Off must come before on: a fruit that is already active would see no change, and the reset
    // tied to becoming active would not run.
    enemy.GetObject().SetActive(false);
    enemy.GetObject().SetActive(true);
}

// Strikes at the fruit's own centre. The defaults give a plain hit with no shake power, so any
// shake seen after such a hit comes from somewhere else, such as the kill.
void Hit(Enemy& enemy, float damage, bool critical = false, float shake = 0.0f) {
    enemy.TakeDamage(damage, enemy.GetTransform().Position(), kSwipeAngle, critical, shake);
}

// The texts come back in the order the scene finds them, so a caller expecting several has to sort
// before comparing.
std::vector<std::string> Labels(const FruitFixture& f, const std::string& tag) {
    std::vector<std::string> labels;
    for (WorldText* label : f.world.FindObjectsOfType<WorldText>()) {
        if (label->GetObject().Name() == tag + "(Clone)") {
            labels.push_back(label->text);
        }
    }
    return labels;
}

// A kind that fires poses, as the moving kinds do.
class PosingFruit : public Enemy {
public:
    void Pose(int trigger) { anim->SetTrigger(trigger); }
};

TEST(Enemy, TakesItsObjectsAnimatorAtCreationForTheKindsToPoseWith) {
    FruitFixture f;
    f.world.RegisterTemplate("PosingFruit", [](engine::SceneObject& root) {
        root.AddComponent<Animator>();
        root.AddComponent<PosingFruit>();
    });
    engine::SceneObject& fruit = *f.world.Instantiate("PosingFruit");
    // A new life before posing shows that the animator taken at creation is still held after the
    // object was switched off and on.
    NewLife(*fruit.GetComponent<Enemy>());
    fruit.GetComponent<PosingFruit>()->Pose(Animator::StringToHash("Wall"));
    EXPECT_EQ(fruit.GetComponent<Animator>()->LastTrigger(), Animator::StringToHash("Wall"));
}

TEST(Enemy, FallsByItsFallSpeedAndIsAttackableOnlyAtOrBelowItsHeight) {
    FruitFixture f;
    Enemy& banana = f.Spawn(EnemyType::Banana, 0.0f, 6.5f);
    const float speed = banana.fallSpeed;
    f.world.Frame();
    // The start height is read after one frame, so the distance measured below covers exactly the
    // 30 frames that follow.
    const float y0 = banana.GetTransform().Position().y;
    EXPECT_FALSE(banana.isAttackable);
    f.world.RunFrames(30);
    EXPECT_NEAR(y0 - banana.GetTransform().Position().y, speed * 30.0f * engine::Time::DeltaTime(), 1e-3f);
    EXPECT_FALSE(banana.isAttackable) << "still above 5";
    Hit(banana, 1.5f);
    EXPECT_FLOAT_EQ(banana.currentHP, banana.maxHP) << "a hit out of reach leaves no trace";
    EXPECT_EQ(f.Out("DamageText"), 0);

    // Height 5 itself counts as in reach: the flag is already set when the first frame at or below
    // it ends.
    f.world.RunUntil([&] { return banana.GetTransform().Position().y <= 5.0f; });
    EXPECT_TRUE(banana.isAttackable);
}

TEST(Enemy, HitPointsScaleByTheStageRecordAndGrowWithInfinityStages) {
    FruitFixture chapter;
    // Written before the spawn, because hit points are worked out when the fruit comes out of its
    // pool.
    chapter.Stage().stageData[chapter.Stage().currentStage].healthMultiplier = 2.0f;
    EXPECT_FLOAT_EQ(chapter.Spawn(EnemyType::Apple).maxHP, 6.0f) << "base 3 × 2";

    FruitFixture infinity(Chapter::InfinityMode);
    // Growth is linear in the stage number: 3 × (1 + 0.1 × (stage − 1)) gives 3 at stage 1, 3.6 at
    // stage 3 and 6 at stage 11.
    for (const auto& [stage, hp] : std::vector<std::pair<int, float>>{{1, 3.0f}, {3, 3.6f}, {11, 6.0f}}) {
        infinity.Stage().currentStage = stage;
        Enemy& apple = infinity.Spawn(EnemyType::Apple);
        EXPECT_FLOAT_EQ(apple.maxHP, hp) << "stage " << stage;
        EXPECT_FLOAT_EQ(apple.currentHP, hp);
    }
}

// Each row prepares one banana, hits it once and lists what is left. A landed hit brings one
// number, one effect and one sound, so damageTexts serves as the expected count for the three of
// them.
TEST(Enemy, TakeDamageLandsOnlyOnAnAttackableLivingUnlinkedFruit) {
    struct Case {
        const char* name;
        void (*prepare)(Enemy&);
        float damage;
        float hpLeft;       // of the 3 a banana starts with
        int blockTexts;
        int damageTexts;
    };
    const Case cases[] = {
        {"plain hit", [](Enemy&) {}, 1.5f, 1.5f, 0, 1},
        {"linked by a coconut", [](Enemy& e) { e.coconutChainCount = 1; }, 1.5f, 3.0f, 1, 0},
        {"linked and out of reach",
         [](Enemy& e) {
             // Both obstacles apply here and the block text still appears, so the link has to be
             // looked at before the reach; the other order would drop the hit silently.
             e.coconutChainCount = 1;
             e.isAttackable = false;
         },
         1.5f, 3.0f, 1, 0},
        {"invincible", [](Enemy& e) { e.StartRoutine(e.Cor_Invincibility()); }, 1.5f, 3.0f, 0, 0},
        {"zero damage cannot heal", [](Enemy&) {}, 0.0f, 3.0f, 0, 0},
        {"negative damage cannot heal", [](Enemy&) {}, -5.0f, 3.0f, 0, 0},
        {"leaves 1.01: alive", [](Enemy&) {}, 1.99f, 1.01f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene per row keeps texts, links and invincibility of one case out of the counts
        // of the next.
        FruitFixture f;
        Enemy& banana = f.InReach(EnemyType::Banana);
        c.prepare(banana);
        // Sounds pile up in the list from the start of the scene, so the hit's own share is the
        // growth from here.
        const std::size_t sounds = f.audio->plays.size();
        Hit(banana, c.damage);
        EXPECT_NEAR(banana.currentHP, c.hpLeft, 1e-5f);
        EXPECT_EQ(f.Out("BlockText"), c.blockTexts);
        EXPECT_EQ(f.Out("DamageText"), c.damageTexts);
        EXPECT_EQ(f.Out("HitEffect"), c.damageTexts);
        EXPECT_EQ(f.audio->plays.size() - sounds, static_cast<std::size_t>(c.damageTexts)) << "the hit sound";
        EXPECT_FALSE(banana.IsDead());
    }
}

TEST(Enemy, DamageNumbersRoundHalfToEvenAndCriticalsShowTheirOwnNumberEffectAndDoubleShake) {
    FruitFixture f;
    Enemy& melon = f.InReach(EnemyType::Melon);
    // Enough hit points to outlast the four hits, which add up to 39.4; a death would bring
    // effects of its own into the counts.
    melon.currentHP = melon.maxHP = 100.0f;
    // 10.5 goes to the even 10 and 11.5 to the even 12, while 10.4 simply rounds down. Rounding
    // halves up would show 11 for the first.
    for (const float damage : {10.5f, 11.5f, 10.4f}) {
        melon.TakeDamage(damage, {0.5f, 1.0f, 0.0f}, kNoCut, false, 0.0f);
    }
    std::vector<std::string> shown = Labels(f, "DamageText");
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "10", "12"}));

    melon.TakeDamage(7.0f, {0.5f, 1.0f, 0.0f}, kNoCut, true, 0.06f);
    EXPECT_EQ(Labels(f, "CriticalDamageText"), std::vector<std::string>{"7"});
    EXPECT_EQ(f.Out("CriticalHitEffect"), 1);
    EXPECT_EQ(f.Find("CriticalDamageText(Clone)").GetTransform().Position().x, 0.5f) << "placed at the hit";
    // The critical doubles the power of 0.06 to a shake of 0.12 s: still running after 0.11 s,
    // over after 0.14 s.
    ASSERT_TRUE(CameraShake::instance->IsShaking());
    f.RunScaledSeconds(0.11);
    EXPECT_TRUE(CameraShake::instance->IsShaking()) << "0.12 s, twice the shake power";
    f.RunScaledSeconds(0.03);
    EXPECT_FALSE(CameraShake::instance->IsShaking());
}

TEST(Enemy, AHitThatLeavesExactlyOneKillsAndLaterHitsAndDeathsAreIgnored) {
    FruitFixture f;
    Enemy& banana = f.InReach(EnemyType::Banana);
    // 3 − 2 leaves exactly 1, which already counts as dead, whereas the 1.01 left in the table
    // above is alive. The limit is therefore 1 and not 0.
    Hit(banana, 2.0f);
    EXPECT_TRUE(banana.IsDead());
    const int numbers = f.Out("DamageText");
    Hit(banana, 5.0f);
    EXPECT_EQ(f.Out("DamageText"), numbers) << "a dead fruit takes no hit";
    const int combo = ComboManager::instance->currentCombo;
    // Cleared so that the death message found next can come only from the second OnDie, not from
    // the kill.
    f.log.Clear();
    banana.OnDie();
    EXPECT_TRUE(f.log.Has(engine::LogLevel::Info, "죽음"));
    EXPECT_EQ(ComboManager::instance->currentCombo, combo) << "a second death only logs";
    EXPECT_EQ(f.Out("Gold"), 5);
}

TEST(Enemy, DeathDropsPiecesGoldOrbsAndComboThenReportsAndGoesBackToItsPool) {
    FruitFixture f;
    // The stage's gold and EXP are shared out over this count, so one kill is worth 30 / 10 = 3
    // gold and 50 / 10 = 5 EXP.
    f.Stage().totalEnemyCount = 10;
    EditorStageData& record = f.Stage().stageData[f.Stage().currentStage];
    record.gold = 30.0f;
    record.exp = 50.0f;
    Enemy& apple = f.InReach(EnemyType::Apple, 1.0f);
    for (int i = 0; i < 10; ++i) {
        apple.RegisterCut({0.0f, 0.1f * static_cast<float>(i)}, {1.0f, 0.0f});
    }
    // Listed by hand so that the death report has an entry to take out; the size is read
    // afterwards and must drop by one.
    f.Stage().aliveEnemies.push_back(&apple);
    const std::size_t alive = f.Stage().aliveEnemies.size();
    const int combo = ComboManager::instance->currentCombo;
    LevelManager& level = *LevelManager::instance;
    // Replaces the fixture's huge limit with an ordinary one that the 5 EXP gained here still
    // cannot fill, so no level-up interrupts the run.
    level.maxExp = 1000.0f;
    const float exp = level.currentExp;

    Hit(apple, apple.currentHP);
    EXPECT_EQ(f.Pieces(), 8) << "pieces from the first eight of ten cuts";
    EXPECT_EQ(f.Out("Gold"), 5);
    EXPECT_EQ(f.Out("EXP"), 3);
    EXPECT_EQ(ComboManager::instance->currentCombo, combo + 1);
    EXPECT_EQ(f.Stage().aliveEnemies.size(), alive) << "reported only 0.1 s later";
    EXPECT_TRUE(apple.GetObject().IsActiveSelf());

    // The report can come only on a frame, so the measured time may miss 0.1 s by about a frame.
    const double reported = f.ScaledSecondsUntil([&] { return f.Stage().aliveEnemies.size() == alive - 1; });
    EXPECT_NEAR(reported, 0.1, 1.5 * engine::Time::DeltaTime());
    EXPECT_FALSE(apple.GetObject().IsActiveSelf()) << "back in the pool \"Apple\"";

    f.RunScaledSeconds(0.5);
    // Five gold objects flew out, yet the run gains 3: the number of objects is for show and does
    // not set the amount.
    EXPECT_EQ(f.Run().gainedGold, 3) << "30 gold over 10 enemies";
    EXPECT_FLOAT_EQ(level.currentExp, exp + 5.0f) << "50 EXP over 10 enemies";
    EXPECT_EQ(f.Label("GainedGoldText"), "3");
}

TEST(Enemy, ASubEnemyDeathGivesNoGoldNoOrbsNoExpButStillSlowsCountsAndReports) {
    FruitFixture f;
    Enemy& apple = f.InReach(EnemyType::Apple);
    apple.isSubEnemy = true;
    f.Stage().aliveEnemies.push_back(&apple);
    const std::size_t alive = f.Stage().aliveEnemies.size();
    const int combo = ComboManager::instance->currentCombo;
    const float exp = LevelManager::instance->currentExp;
    Hit(apple, 10.0f);
    EXPECT_EQ(f.Out("Gold"), 0);
    EXPECT_EQ(f.Out("EXP"), 0);
    // Hit passed no shake power and was not critical, so this shake can come only from the death.
    EXPECT_TRUE(CameraShake::instance->IsShaking()) << "the kill's shake pulse";
    EXPECT_EQ(ComboManager::instance->currentCombo, combo + 1);
    f.RunScaledSeconds(1.0);
    EXPECT_EQ(f.Stage().aliveEnemies.size(), alive - 1);
    EXPECT_EQ(f.Run().gainedGold, 0);
    EXPECT_FLOAT_EQ(LevelManager::instance->currentExp, exp);
}

TEST(Enemy, KillingTheLastOfTheStageClearsIt) {
    // The plain fixture is used because FruitFixture parks the stage's own fruit out of reach, and
    // here they are the ones to be killed.
    IngameFixture f;
    for (Enemy* enemy : f.Alive()) {
        enemy->GetTransform().SetPosition({enemy->GetTransform().Position().x, 2.0f, 0.0f});
    }
    f.world.Frame();
    // The stage's coconut shields the others until it is back in its pool.
    Enemy& coconut = *f.Alive().back();
    ASSERT_EQ(coconut.GetObject().Name(), "Coconut(Clone)");
    Hit(coconut, coconut.currentHP);
    // While the coconut is still out, hits on the fruit it links are blocked, so the rest have to
    // wait for its return to the pool and one more frame.
    f.world.RunUntil([&] { return !coconut.GetObject().IsActiveSelf(); });
    f.world.Frame();
    for (Enemy* enemy : f.Alive()) {
        Hit(*enemy, enemy->currentHP);
    }
    f.RealSecondsUntil([&] { return f.Stage().currentStage == 1; });
    // One step of combo per kill: the coconut and the three fruit it shielded.
    EXPECT_EQ(ComboManager::instance->currentCombo, 4);
}

// A plain kind, and a kind with behaviour of its own.
TEST(Enemy, AFruitReachingTheGroundGoesBackReportsAndStartsTheGameOver) {
    for (const EnemyType kind : {EnemyType::Banana, EnemyType::WaterMelon}) {
        SCOPED_TRACE(ToString(kind));
        FruitFixture f;
        Enemy& fruit = f.Spawn(kind, 0.5f, -2.0f);
        f.Stage().aliveEnemies.push_back(&fruit);
        const std::size_t alive = f.Stage().aliveEnemies.size();
        f.world.RunUntil([&] { return !fruit.GetObject().IsActiveSelf(); }, 600);
        EXPECT_FALSE(fruit.GetObject().IsActiveSelf()) << "back in its own pool";
        EXPECT_EQ(f.Stage().aliveEnemies.size(), alive - 1);
        EXPECT_TRUE(f.Stage().isGameOver);
        EXPECT_TRUE(f.Run().isLastEffect) << "the game-over effect";
        EXPECT_EQ(f.Out("AttackBoomEffect"), 1);
        EXPECT_TRUE(f.log.Contains(engine::LogLevel::Info, ToString(kind) + "(Clone)이 ground 트리거에 닿음! 위치: ("));
        EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
        f.RealSecondsUntil([&] { return f.Find("GameOverPanel").IsActiveSelf(); });
    }
}

TEST(Enemy, AFruitDyingOnItsWayDownIsTakenByTheGroundBeforeItsDeathReport) {
    FruitFixture f;
    // Low enough to land within the 0.1 s between a death and its report, yet not on the ground
    // after the first frame, as the assertion below confirms.
    Enemy& banana = f.Spawn(EnemyType::Banana, 0.0f, -3.25f);
    f.world.Frame();
    ASSERT_TRUE(banana.GetObject().IsActiveSelf());
    f.Stage().aliveEnemies.push_back(&banana);
    const std::size_t alive = f.Stage().aliveEnemies.size();
    const float exp = LevelManager::instance->currentExp;
    Hit(banana, 10.0f);
    f.world.RunUntil([&] { return !banana.GetObject().IsActiveSelf(); }, 600);
    EXPECT_TRUE(f.Stage().isGameOver);
    EXPECT_EQ(f.Stage().aliveEnemies.size(), alive - 1);
    // Well past the moment the death report was due, so a second removal or a late EXP reward
    // would show by now.
    f.RunScaledSeconds(1.0);
    EXPECT_EQ(f.Stage().aliveEnemies.size(), alive - 1) << "reported once, by the ground";
    EXPECT_FLOAT_EQ(LevelManager::instance->currentExp, exp) << "the death routine ended with the landing";
}

TEST(Enemy, SlowsMultiplyAndEndAtTheSpeedBeforeThemOrTheOneWrittenMeanwhile) {
    FruitFixture f;
    PerkManager::instance->AddPerkFlag(PerkFlag::IceSword);
    Enemy& banana = f.InReach(EnemyType::Banana);
    const float speed = banana.fallSpeed;
    // Each slow halves the speed for one second. The first runs from 0 to 1 s and the second from
    // 0.5 to 1.5 s, so the speed reads a quarter at 0.5, a half at 1.05 and full at 1.55.
    banana.FallSpeedSlow();
    EXPECT_EQ(banana.GetComponent<engine::SpriteRenderer>()->color,
              engine::Color(135.0f / 255.0f, 206.0f / 255.0f, 235.0f / 255.0f, 1.0f));
    f.RunScaledSeconds(0.5);
    banana.FallSpeedSlow();
    EXPECT_FLOAT_EQ(banana.fallSpeed, speed / 4.0f);
    f.RunScaledSeconds(0.55);
    EXPECT_FLOAT_EQ(banana.fallSpeed, speed / 2.0f);
    f.RunScaledSeconds(0.5);
    EXPECT_FLOAT_EQ(banana.fallSpeed, speed);
    EXPECT_EQ(banana.GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());

    Enemy& melon = f.InReach(EnemyType::Melon);
    melon.FallSpeedSlow();
    // The cut sets the angry speed of 3 while the slow is running, so 1.5 is seen now. When the
    // slow ends the speed must come to 3, not to the calm speed from before the hit.
    Hit(melon, 0.5f);
    f.world.Frame();
    EXPECT_FLOAT_EQ(melon.fallSpeed, 1.5f) << "angry at 3, still slowed";
    f.RunScaledSeconds(1.1);
    EXPECT_FLOAT_EQ(melon.fallSpeed, 3.0f) << "never twice the angry speed";

    Enemy& apple = f.InReach(EnemyType::Apple);
    const float appleSpeed = apple.fallSpeed;
    apple.FallSpeedSlow();
    NewLife(apple);
    EXPECT_FLOAT_EQ(apple.fallSpeed, appleSpeed) << "a new life starts without the slow";
    // Waits beyond the old slow's end: had it survived into the new life, it would now change a
    // speed that was never halved.
    f.RunScaledSeconds(1.1);
    EXPECT_FLOAT_EQ(apple.fallSpeed, appleSpeed);
}

TEST(Enemy, WithoutAMidpointTheCriticalAreaPerkStillLetsItSpinAndBecomeAttackable) {
    FruitFixture f;
    PerkManager::instance->AddPerkFlag(PerkFlag::CriticalArea);
    Enemy& banana = f.Spawn(EnemyType::Banana, 0.0f, 5.2f);
    // With the perk on, the per-frame work deals with the midpoint; its absence must not cut that
    // work short before the spin and the reach check.
    banana.midpoint = nullptr;
    const float turn = banana.GetTransform().Rotation();
    f.world.RunUntil([&] { return banana.GetTransform().Position().y < 4.9f; }, 600);
    f.world.Frame();
    EXPECT_TRUE(banana.isAttackable);
    EXPECT_NE(banana.GetTransform().Rotation(), turn);

    Enemy& apple = f.InReach(EnemyType::Apple);
    EXPECT_EQ(apple.midpoint->GetTransform().LocalScale().x, 6.0f) << "a midpoint grows under the perk";
    EXPECT_FLOAT_EQ(PerkManager::instance->swipe->criticalRadius, 0.23f);
}

TEST(Enemy, ScaldDealsSixTenthsOfTheAttackPowerOverASecondAndRestartsInANewLife) {
    FruitFixture f;
    PerkManager::instance->AddPerkFlag(PerkFlag::Bleeding);
    // A tick takes a tenth of this, so 1 hit point. Six ticks 0.2 s apart, the first at once,
    // bring 100 down to 94 after one second.
    PerkManager::instance->swipe->attackPower = 10.0f;
    Enemy& melon = f.InReach(EnemyType::Melon);
    melon.currentHP = melon.maxHP = 100.0f;
    melon.ApplyScald();
    melon.ApplyScald();
    EXPECT_FLOAT_EQ(melon.currentHP, 99.0f) << "the first tick at once; a second scald waits";
    f.RunScaledSeconds(1.05);
    EXPECT_FLOAT_EQ(melon.currentHP, 94.0f);
    EXPECT_FLOAT_EQ(melon.fallSpeed, melon.baseFallSpeed) << "scald hits carry no cut: no anger";

    // Lets the first scald run out completely, since a scald applied while another is active is
    // ignored.
    f.RunScaledSeconds(0.2);
    // The first tick leaves 1.5, which is alive, and the second leaves 0.5, which is below the
    // limit of 1, so death interrupts the scald with ticks still to come.
    melon.currentHP = 2.5f;
    melon.ApplyScald();
    f.RunScaledSeconds(0.25);
    EXPECT_TRUE(melon.IsDead()) << "the second tick";
    NewLife(melon);
    // The new life needs a frame to become attackable again; without it the first tick would not
    // land.
    f.world.Frame();
    melon.ApplyScald();
    EXPECT_FLOAT_EQ(melon.currentHP, melon.maxHP - 1.0f) << "a fruit that died mid-scald is scalded again";
}

}  // namespace
}  // namespace game
