/*
 * Runs the in-game scene to check what a stage spawns and how the run moves on to the next one.
 * Tests load a stage through the stage controller, empty the screen with the fixture's RemoveAll,
 * which pools the enemies and reports them dead, and step frames until the clear shows. The clear
 * is decided at the end of a frame, so the alive list at that moment counts, not the reports
 * alone. The STAGE label counts from 0 while the start and clear log lines count from 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/AssetPaths.h"
#include "game/combat/EnemyFactory.h"
#include "game/combat/EnemyType.h"
#include "game/flow/EditorStageData.h"
#include "game/services/AudioManager.h"
#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// Reads the built stage file, the one the fixture links into its asset folder, so the expected
// values come from the data and not from the loader under test. A file that cannot be opened makes
// the parse throw, which fails the test.
nlohmann::json ReadStageFile(const std::string& name) {
    std::ifstream file(engine::AssetPaths::FromEnvironment().ResourcesFolder() / "Stages" / (name + ".json"));
    return nlohmann::json::parse(file);
}

// Searches the live sound table, so a fixture must be running. The first row with the name wins,
// and an unknown name gives null.
std::shared_ptr<const engine::AudioClip> ClipOf(const std::string& key) {
    for (const SoundData& row : AudioManager::instance->soundDataList) {
        if (row.name == key) {
            return row.clip;
        }
    }
    return nullptr;
}

// The index counts from 0 and the log line from 1: index 6 of Chapter2 is announced as stage 7.
struct SpawnCase {
    Chapter chapter;
    int index;
    const char* log;
};

TEST(StageFlow, StageFileSpawnsItsEnemiesFiveUnitsHigherInFileOrder) {
    const SpawnCase cases[] = {
        {Chapter::Chapter1, 0, "[Chapter1] 1 스테이지 시작 (4마리 생성됨)"},
        {Chapter::Chapter2, 6, "[Chapter2] 7 스테이지 시작 (15마리 생성됨)"},
        {Chapter::Chapter3, 14, "[Chapter3] 15 스테이지 시작 (30마리 생성됨)"},
        {Chapter::GoldDungeon, 9, "[GoldDungeon] 10 스테이지 시작 (21마리 생성됨)"},
    };
    for (const SpawnCase& c : cases) {
        SCOPED_TRACE(c.log);
        IngameFixture f(c.chapter);
        // LoadStage takes the index as an argument but CurrentStageRecord takes none, so
        // currentStage is set too, to keep both on the same stage.
        f.Stage().currentStage = c.index;
        f.Stage().LoadStage(c.index);

        const EditorStageData& record = *f.Stage().CurrentStageRecord();
        const nlohmann::json file = ReadStageFile(record.stagepath);
        const std::vector<Enemy*> alive = f.Alive();
        // Fatal on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(alive.size(), file["enemies"].size());
        for (std::size_t i = 0; i < alive.size(); ++i) {
            const nlohmann::json& entry = file["enemies"][i];
            const engine::Vector3 at = alive[i]->GetTransform().Position();
            EXPECT_EQ(alive[i]->GetObject().Name(), ToString(entry["enemyType"].get<EnemyType>()) + "(Clone)");
            EXPECT_FLOAT_EQ(at.x, entry["position"]["x"].get<float>());
            // No frame has run since the load, so the enemy has not fallen yet: an entry at y 1
            // stands at exactly 6.
            EXPECT_FLOAT_EQ(at.y, entry["position"]["y"].get<float>() + 5.0f);
            EXPECT_FLOAT_EQ(at.z, 0.0f);
            EXPECT_FLOAT_EQ(alive[i]->maxHP, alive[i]->baseHp * record.healthMultiplier);
        }
        EXPECT_EQ(f.Stage().totalEnemyCount, static_cast<int>(alive.size()));
        EXPECT_EQ(f.Label("AliveEnemiesText"), std::to_string(alive.size()));
        EXPECT_TRUE(f.log.Has(LogLevel::Info, c.log));
    }
}

TEST(StageFlow, FirstStageIsTheTutorialAndShowsTheChapterBackground) {
    IngameFixture f;
    std::vector<std::string> kinds;
    for (Enemy* enemy : f.Alive()) {
        kinds.push_back(enemy->GetObject().Name());
    }
    // Comparing whole vectors checks order and duplicates as well as the kinds.
    EXPECT_EQ(kinds, (std::vector<std::string>{"MiniApple(Clone)", "MiniApple(Clone)", "Apple(Clone)", "Coconut(Clone)"}));
    EXPECT_TRUE(f.Find("Chapter1Background").IsActiveSelf());
    EXPECT_FALSE(f.Find("Chapter2Background").IsActiveSelf());
    EXPECT_EQ(f.Label("StageText"), "STAGE0");
}

TEST(StageFlow, SceneStartedOnItsOwnBringsOneSetOfServicesAndShowsTheChapter) {
    IngameFixture f(Chapter::Chapter1, {}, IngameScene::Name);
    EXPECT_EQ(f.world.ActiveSceneName(), IngameScene::Name);
    EXPECT_EQ(f.Alive().size(), 4u);
    EXPECT_TRUE(f.Find("Chapter1Background").IsActiveSelf());
    int saveManagers = 0;
    for (const auto& root : f.world.Roots()) {
        // The && binds tighter than the ?:, so a root adds 1 when it has the name and is not
        // marked destroyed; a destroyed one may still be among the roots.
        saveManagers += root->Name() == "SaveManager" && !root->IsDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(saveManagers, 1) << "the new player's redirect reloads the scene, which keeps the services it made";
}

TEST(StageFlow, ClearAtTheEndOfTheFrameThenEffectStageTextAndNextStage) {
    IngameFixture f;
    // Forgets the sounds of the start-up, so that entries 0 and 1 below are those of the clear.
    f.audio->plays.clear();
    // Taken before RemoveAll empties the list. The pointer stays usable afterwards because Remove
    // returns the object to its pool instead of destroying it.
    Enemy* last = f.Alive().back();
    f.RemoveAll();
    EXPECT_FALSE(f.Run().isLastEffect) << "the check waits for the end of the frame";
    EXPECT_TRUE(f.audio->plays.empty());

    f.world.Frame();
    ASSERT_EQ(f.audio->plays.size(), 2u);
    EXPECT_EQ(f.audio->plays[0].clip, ClipOf("클리어"));
    EXPECT_EQ(f.audio->plays[1].clip, ClipOf("클리어2"));
    EXPECT_TRUE(f.Run().isLastEffect);
    EXPECT_TRUE(f.Find("LastEffectVolume").IsActiveSelf());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "hit stop on the snap";
    const engine::Vector3 camera = f.Find("Main Camera").GetTransform().Position();
    EXPECT_FLOAT_EQ(camera.x, last->GetTransform().Position().x) << "the camera snaps onto the last enemy";
    EXPECT_EQ(f.Stage().currentStage, 0);

    // Measured in real time, since the time scale is 0 when the effect begins. The parts add up to
    // 2.5 s, with 0.1 s of tolerance.
    const double effect = f.RealSecondsUntil([&] { return f.Label("StageText") == "STAGE1"; });
    EXPECT_NEAR(effect, 0.05 + 2.0 + 0.45, 0.1);
    EXPECT_EQ(f.Stage().currentStage, 1);
    EXPECT_FALSE(f.Run().isLastEffect);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "1 스테이지 클리어"));
    EXPECT_TRUE(f.Alive().empty());

    // The pause runs on scaled time, which is back at 1 by now. The spawn can come up to one frame
    // of 1/60 s late, but not early.
    const double pause = f.ScaledSecondsUntil([&] { return !f.Alive().empty(); });
    EXPECT_GE(pause, 0.6 - 1e-6);
    EXPECT_LT(pause, 0.6 + 1.0 / 60.0 + 1e-6);
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "[Chapter1] 2 스테이지 시작 (5마리 생성됨)"));
}

TEST(StageFlow, EnemyAppendedInTheSameFrameCancelsTheClear) {
    IngameFixture f;
    f.audio->plays.clear();
    f.RemoveAll();
    Enemy* child = f.Stage().enemyFactory->CreateEnemy(EnemyType::Grape, {0.0f, 8.0f, 0.0f}, 0.0f);
    // The factory alone does not put the enemy on the alive list. Appending it before the next
    // frame means the end-of-frame check finds the list occupied.
    f.Stage().aliveEnemies.emplace_back(child);

    // At 60 frames a second this is 4 s, longer than the 2.5 s clear effect, so a clear that had
    // started would have advanced the stage by now.
    f.world.RunFrames(240);
    EXPECT_EQ(f.PlaysOf("클리어"), 0u);
    EXPECT_FALSE(f.Run().isLastEffect);
    EXPECT_EQ(f.Stage().currentStage, 0);
    EXPECT_EQ(f.Label("StageText"), "STAGE0");
}

TEST(StageFlow, FifteenthClearHandsTheChapterToTheBoss) {
    IngameFixture f;
    // Index 14 is the last of the chapter's fifteen stages, so its clear moves currentStage to 15,
    // one past the list.
    f.Stage().currentStage = 14;
    f.Stage().LoadStage(14);
    f.RemoveAll();
    f.RealSecondsUntil([&] { return f.Stage().currentStage == 15; });
    EXPECT_EQ(f.Label("StageText"), "STAGE15");
    EXPECT_TRUE(f.Find("EnemyMonkeyBoss").IsActiveSelf());
    EXPECT_FALSE(f.Find("Monkey").IsActiveSelf());

    // Two seconds, well past the 0.6 s pause after which a next stage would have loaded.
    f.world.RunFrames(120);
    for (const Enemy* enemy : f.Alive()) {
        EXPECT_TRUE(enemy->isBoss || enemy->GetObject().Name().ends_with("(Clone)")) << "only the boss and its spawns";
    }
    EXPECT_FALSE(f.log.Has(LogLevel::Info, "모든 스테이지 클리어 완료")) << "no stage loads after the fifteenth";
}

TEST(StageFlow, ShortListEndsWithItsLogLineAndAnEmptyScreen) {
    IngameFixture f;
    // With two records left, clearing index 1 moves to 2, which has no record but is not the
    // fifteenth clear, so the boss stays away.
    f.Stage().stageData.resize(2);
    f.Stage().currentStage = 1;
    f.Stage().LoadStage(1);
    f.RemoveAll();
    f.RealSecondsUntil([&] { return f.log.Has(LogLevel::Info, "모든 스테이지 클리어 완료"); });
    EXPECT_EQ(f.Label("StageText"), "STAGE2");
    EXPECT_TRUE(f.Find("Monkey").IsActiveSelf());
    EXPECT_FALSE(f.Find("EnemyMonkeyBoss").IsActiveSelf());
    EXPECT_TRUE(f.Alive().empty());
}

TEST(StageFlow, NewStageDestroysTheEnemiesStillAlive) {
    IngameFixture f;
    const std::vector<Enemy*> old = f.Alive();
    // Handles turn false once their enemy is destroyed, whereas the raw pointers would dangle. A
    // pooled enemy would still have a live handle.
    std::vector<engine::Handle<Enemy>> handles(old.begin(), old.end());
    f.Stage().LoadStage(1);
    f.world.Frame();
    for (const engine::Handle<Enemy>& enemy : handles) {
        EXPECT_FALSE(enemy) << "destroyed, not pooled";
    }
    EXPECT_EQ(f.Alive().size(), 5u);
}

TEST(StageFlow, ReportForAnEnemyNotInTheListStillClearsAnEmptyList) {
    IngameFixture f;
    // Created but never appended to aliveEnemies, so its report has nothing to take off the list.
    Enemy* stranger = f.Stage().enemyFactory->CreateEnemy(EnemyType::Apple, {0.0f, 8.0f, 0.0f}, 0.0f);
    f.RemoveAll();
    f.world.Frame();
    // The first clear is already under way with the list empty, and this report counts as a second
    // one: the stage goes from 0 to 2.
    f.Stage().OnEnemyDied(*stranger);
    f.RealSecondsUntil([&] { return f.Stage().currentStage == 2; });
    EXPECT_EQ(f.Label("StageText"), "STAGE2");
}

}  // namespace
}  // namespace game
