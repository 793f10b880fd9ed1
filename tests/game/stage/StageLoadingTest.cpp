#include <gtest/gtest.h>

#include <string>

#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

using engine::LogLevel;

struct LoadFailureCase {
    const char* name;
    const char* contents;  // null: no such file
    LogLevel level;
    const char* log;
};

TEST(StageLoading, FailuresAreLoggedAndLeaveTheRunAsItWas) {
    const LoadFailureCase cases[] = {
        {"Missing", nullptr, LogLevel::Error, "스테이지 파일을 찾을 수 없습니다: Stages/Missing"},
        {"Broken", "{\"enemies\": [", LogLevel::Error, "StageData 파싱 실패"},
        {"Null", "null", LogLevel::Error, "StageData 파싱 실패"},
        {"WrongShape", "{\"enemies\": 3}", LogLevel::Error, "StageData 파싱 실패"},
    };
    for (const LoadFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        IngameFixture f;
        if (c.contents != nullptr) {
            f.assets.Write(std::string("Resources/Stages/") + c.name + ".json", c.contents);
        }
        const std::vector<Enemy*> before = f.Alive();
        f.Stage().stageData[1].stagepath = c.name;
        f.Stage().LoadStage(1);
        EXPECT_TRUE(f.log.Has(c.level, c.log));
        EXPECT_EQ(f.Alive(), before);
        EXPECT_EQ(f.Stage().totalEnemyCount, 4);
    }
}

TEST(StageLoading, IndexPastTheListLoadsNothing) {
    IngameFixture f;
    const std::vector<Enemy*> before = f.Alive();
    f.Stage().LoadStage(15);
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "모든 스테이지 클리어"));
    EXPECT_EQ(f.Alive(), before);
}

TEST(StageLoading, EmptyStageSpawnsNothingAndNeverClears) {
    IngameFixture f;
    f.assets.Write("Resources/Stages/Empty.json", "{\"enemies\": []}");
    f.Stage().stageData[1].stagepath = "Empty";
    f.Stage().LoadStage(1);
    EXPECT_TRUE(f.Alive().empty());
    EXPECT_EQ(f.Stage().totalEnemyCount, 0);
    EXPECT_EQ(f.Label("AliveEnemiesText"), "0");
    f.world.RunFrames(300);
    EXPECT_EQ(f.Stage().currentStage, 0);
}

TEST(StageLoading, MissingMembersTakeTheRecordDefaults) {
    IngameFixture f;
    f.assets.Write("Resources/Stages/Sparse.json", "{\"enemies\": [{}, {\"enemyType\": 9}, {\"position\": {\"y\": 1}}]}");
    f.Stage().LoadStageFromFile("Sparse");
    const std::vector<Enemy*> alive = f.Alive();
    ASSERT_EQ(alive.size(), 3u);
    EXPECT_EQ(alive[0]->GetObject().Name(), "Apple(Clone)");
    EXPECT_EQ(alive[1]->GetObject().Name(), "Coconut(Clone)");
    EXPECT_FLOAT_EQ(alive[2]->GetTransform().Position().y, 6.0f);
}

TEST(StageLoading, KindWithoutATemplateIsSkippedAndNotCounted) {
    IngameFixture f;
    f.assets.Write("Resources/Stages/Odd.json", "{\"enemies\": [{\"enemyType\": 42}, {\"enemyType\": 3}]}");
    f.Stage().LoadStageFromFile("Odd");
    EXPECT_TRUE(f.log.Has(LogLevel::Error, "[EnemyFactory] 해당 타입의 프리팹이 없습니다: 42"));
    EXPECT_EQ(f.Alive().size(), 1u);
    EXPECT_EQ(f.Stage().totalEnemyCount, 1);
}

TEST(StageLoading, EditorPlayTestLoadsItsFileOnceAndClearsTheRequest) {
    IngameFixture f(Chapter::Chapter1, [](engine::Preferences& preferences) {
        preferences.SetInt("EditorPlayMode", 1);
        preferences.SetString("TestStageFile", "Chapter3_Stage15");
    });
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "[EDITOR PLAY MODE] 테스트 스테이지 로드: Chapter3_Stage15"));
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "테스트 스테이지 로드 완료"));
    EXPECT_EQ(f.Alive().size(), 30u);
    EXPECT_EQ(f.Label("AliveEnemiesText"), "30");
    EXPECT_FALSE(f.log.Contains(LogLevel::Info, "스테이지 시작"));
    EXPECT_EQ(engine::Preferences(f.data.Path() / "preferences.json").GetInt("EditorPlayMode", -1), 0);
}

TEST(StageLoading, APlayTestOpenedStraightIntoTheSceneOutlivesANewProfilesRedirect) {
    IngameFixture f(
        Chapter::Chapter1,
        [](engine::Preferences& preferences) {
            preferences.SetInt("EditorPlayMode", 1);
            preferences.SetString("TestStageFile", "Chapter3_Stage15");
        },
        IngameScene::Name);
    EXPECT_EQ(f.Alive().size(), 30u) << "the test stage plays, not chapter 1's first";
    EXPECT_FALSE(f.log.Contains(LogLevel::Info, "스테이지 시작"));
    EXPECT_EQ(engine::Preferences(f.data.Path() / "preferences.json").GetInt("EditorPlayMode", -1), 0);
}

TEST(StageLoading, PlayTestOfAMissingFileLogsAndStartsEmpty) {
    IngameFixture f(Chapter::Chapter1, [](engine::Preferences& preferences) {
        preferences.SetInt("EditorPlayMode", 1);
        preferences.SetString("TestStageFile", "Nowhere");
    });
    EXPECT_TRUE(f.log.Has(LogLevel::Error, "테스트 스테이지 파일 없음: Stages/Nowhere"));
    EXPECT_TRUE(f.Alive().empty());
}

}  // namespace
}  // namespace game
