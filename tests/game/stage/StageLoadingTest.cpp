/*
 * Feeds the stage loader missing, malformed and partly usable files and checks the log, the
 * enemies alive and whether the run can go on. Tests write a file into the fixture's asset folder,
 * then either point the second stage record at it and call LoadStage, or name it to
 * LoadStageFromFile. A file that cannot be read as a stage leaves the living enemies in place,
 * while a bad entry inside a readable file is skipped on its own. The play-test cases set
 * preferences before the scene starts, because the request is read during start-up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// One stage file and the text its load must log. An empty string in contents still writes a file,
// which is a different failure from having none. The text is matched with Contains, so it may be
// just the beginning of a message, as in the Broken rows.
struct LoadFailureCase {
    const char* name;
    std::optional<std::string> contents;  // none: no such file
    const char* log;
};

TEST(StageLoading, FailuresAreLoggedWithTheFileAndTheReasonAndLeaveTheRunAsItWas) {
    // The rows fail at different depths: no file, no valid JSON, JSON of the wrong type, and an
    // object without a usable list. Deep opens 100000 arrays inside each other, far over the 32
    // levels its message allows.
    const LoadFailureCase cases[] = {
        {"Missing", std::nullopt, "스테이지 파일을 찾을 수 없습니다: Stages/Missing"},
        {"Broken", "{\"enemies\": [", "StageData 파싱 실패: Stages/Broken ([json.exception.parse_error.101]"},
        {"Null", "null", "StageData 파싱 실패: Stages/Null (StageData must be a JSON object, but is null)"},
        {"WrongShape", "{\"enemies\": 3}", "StageData 파싱 실패: Stages/WrongShape (enemies must be a JSON array, but is number)"},
        {"NoList", "{\"enemy\": []}", "StageData 파싱 실패: Stages/NoList (no \"enemies\" list)"},
        {"Empty", "", "StageData 파싱 실패: Stages/Empty (the text is empty)"},
        {"Deep", "{\"enemies\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "StageData 파싱 실패: Stages/Deep (nested deeper than 32 levels)"},
    };
    for (const LoadFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row keeps one failure's log lines and enemies out of the next.
        IngameFixture f;
        if (c.contents) {
            // Stages is a real folder holding links to the built files, so a new file here leaves
            // the built assets untouched.
            f.assets.Write(std::string("Resources/Stages/") + c.name + ".json", *c.contents);
        }
        const std::vector<Enemy*> before = f.Alive();
        // The path is the bare name; the loader supplies the Stages folder and the extension.
        f.Stage().stageData[1].stagepath = c.name;
        f.Stage().LoadStage(1);
        EXPECT_TRUE(f.log.Contains(LogLevel::Error, c.log));
        f.world.Frame();
        // Compares pointers, so the same enemies must still be there in the same order, not merely
        // as many of them.
        EXPECT_EQ(f.Alive(), before);
        EXPECT_EQ(f.Stage().totalEnemyCount, 4);
        EXPECT_EQ(f.Stage().currentStage, 0) << "enemies are still alive: no clear";
    }
}

TEST(StageLoading, EntriesThatCannotSpawnAreSkippedByIndexAndTheOthersPlay) {
    IngameFixture f;
    // Ten entries, of which indices 7 and 9 can spawn. 1e39 is too large for a float (about 3.4e38
    // at most), while 1e30 and -3e38 fit in one and are refused for lying outside the field. The
    // last entry, at 1000 and -1000, is still accepted.
    f.assets.Write("Resources/Stages/Hostile.json", R"({"enemies": [
        {"enemyType": 2, "position": {"x": 1e39, "y": 0}},
        {"enemyType": 0, "position": {"x": 1e30, "y": 1}},
        {"enemyType": 0, "position": {"x": 0, "y": -3e38}},
        {"enemyType": 1.5},
        {"enemyType": 11},
        {"enemyType": -1},
        {"enemyType": true},
        {"enemyType": 9, "position": {"x": -1.5, "y": 2}},
        {"position": [1, 2]},
        {"enemyType": 8, "position": {"x": 1000, "y": -1000}}
    ]})");
    f.Stage().stageData[1].stagepath = "Hostile";
    // Drops the start-up messages, so the count of 8 below covers this load alone.
    f.log.Clear();
    f.Stage().LoadStage(1);

    // The numbers are positions in the file, not a running count of failures, so they jump from 6
    // to 8 over the entry that spawned.
    const char* skipped[] = {
        "(enemies[0]: position: x: 1e+39 is out of range)",
        "(enemies[1]: position (1e+30, 1) is outside the field)",
        "(enemies[2]: position (0, -3e+38) is outside the field)",
        "(enemies[3]: enemyType: 1.5 is not a whole number)",
        "(enemies[4]: enemyType 11 is no kind of fruit)",
        "(enemies[5]: enemyType -1 is no kind of fruit)",
        "(enemies[6]: enemyType: must be a number, but is boolean)",
        "(enemies[8]: position: Vector2 must be a JSON object, but is array)",
    };
    for (const char* line : skipped) {
        EXPECT_TRUE(f.log.Has(LogLevel::Error, std::string("StageData 항목 건너뜀: Stages/Hostile ") + line)) << line;
    }
    EXPECT_EQ(f.log.Count(LogLevel::Error), 8);
    const std::vector<Enemy*> alive = f.Alive();
    ASSERT_EQ(alive.size(), 2u);
    EXPECT_EQ(alive[0]->GetObject().Name(), "Coconut(Clone)");
    EXPECT_EQ(alive[1]->GetObject().Name(), "Melon(Clone)");
    EXPECT_EQ(f.Stage().totalEnemyCount, 2);
    // Lets the two survivors live for a few frames, since a bad position or kind could cause
    // errors after the spawn too.
    f.world.RunFrames(3);
    EXPECT_EQ(f.log.Count(LogLevel::Error), 8) << "the two that spawned play without trouble";
}

TEST(StageLoading, IndexPastTheListLoadsNothing) {
    IngameFixture f;
    const std::vector<Enemy*> before = f.Alive();
    // The list has fifteen records, 0 to 14, so 15 is the first index past its end.
    f.Stage().LoadStage(15);
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "모든 스테이지 클리어"));
    EXPECT_EQ(f.Alive(), before);
}

TEST(StageLoading, AStageThatSpawnsNothingIsClearedAtTheEndOfItsFrameAndTheRunGoesOn) {
    // These rows reach zero enemies in different ways: an empty list, entries that are all
    // skipped, and files that fail to load. The run must go on from each of them.
    const LoadFailureCase cases[] = {
        {"Empty", "{\"enemies\": []}", "[Chapter1] 2 스테이지 시작 (0마리 생성됨)"},
        {"OnlyUnknownKinds", "{\"enemies\": [{\"enemyType\": 42}, {\"enemyType\": 99}]}", "StageData 항목 건너뜀: Stages/OnlyUnknownKinds"},
        {"Broken", "{\"enemies\": [", "StageData 파싱 실패: Stages/Broken"},
        {"NoList", "{}", "StageData 파싱 실패: Stages/NoList (no \"enemies\" list)"},
        {"Missing", std::nullopt, "스테이지 파일을 찾을 수 없습니다: Stages/Missing"},
    };
    for (const LoadFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        IngameFixture f;
        if (c.contents) {
            f.assets.Write(std::string("Resources/Stages/") + c.name + ".json", *c.contents);
        }
        f.Stage().stageData[1].stagepath = c.name;
        // As after the first stage's clear: nothing alive, the second stage next.
        for (Enemy* enemy : f.Alive()) {
            // Destroyed directly instead of through Remove, so no death is reported and no clear
            // starts before the load under test.
            f.world.Destroy(enemy->GetObject());
        }
        // Emptied by hand because no report has taken the enemies off the list.
        f.Stage().aliveEnemies.clear();
        f.world.Frame();
        f.Stage().currentStage = 1;
        f.log.Clear();

        f.Stage().LoadStage(1);

        // The first character picks the level: the row starting with "[" expects the normal start
        // line at Info, the others an Error.
        EXPECT_TRUE(f.log.Contains(c.log[0] == '[' ? LogLevel::Info : LogLevel::Error, c.log));
        EXPECT_TRUE(f.Alive().empty());
        // Long enough for the 2.5 s clear effect and the 0.6 s pause, 3.1 s together, with 0.9 s
        // to spare.
        f.world.RunForRealSeconds(4.0);
        EXPECT_TRUE(f.log.Has(LogLevel::Info, "2 스테이지 클리어"));
        EXPECT_EQ(f.Stage().currentStage, 2);
        EXPECT_TRUE(f.log.Contains(LogLevel::Info, "[Chapter1] 3 스테이지 시작")) << "the next stage loads";
    }
}

TEST(StageLoading, MissingMembersTakeTheRecordDefaults) {
    IngameFixture f;
    // An entry without a kind becomes an Apple. The third gives just y, and its 1 plus the spawn
    // offset of 5 makes the 6 checked below.
    f.assets.Write("Resources/Stages/Sparse.json", "{\"enemies\": [{}, {\"enemyType\": 9}, {\"position\": {\"y\": 1}}]}");
    f.Stage().LoadStageFromFile("Sparse");
    const std::vector<Enemy*> alive = f.Alive();
    // Three and not seven: the four enemies of the first stage have been replaced.
    ASSERT_EQ(alive.size(), 3u);
    EXPECT_EQ(alive[0]->GetObject().Name(), "Apple(Clone)");
    EXPECT_EQ(alive[1]->GetObject().Name(), "Coconut(Clone)");
    EXPECT_FLOAT_EQ(alive[2]->GetTransform().Position().y, 6.0f);
}

TEST(StageLoading, KindOutsideTheFruitIsSkippedWithTheFileAndIndexAndNotCounted) {
    IngameFixture f;
    f.assets.Write("Resources/Stages/Odd.json", "{\"enemies\": [{\"enemyType\": 42}, {\"enemyType\": 3}]}");
    f.Stage().LoadStageFromFile("Odd");
    EXPECT_TRUE(f.log.Has(LogLevel::Error, "StageData 항목 건너뜀: Stages/Odd (enemies[0]: enemyType 42 is no kind of fruit)"));
    // The total follows what spawned, not the two entries in the file.
    EXPECT_EQ(f.Alive().size(), 1u);
    EXPECT_EQ(f.Stage().totalEnemyCount, 1);
}

TEST(StageLoading, EditorPlayTestLoadsItsFileOnceAndClearsTheRequest) {
    // The callback runs before any scene loads, so the request is already there when the stage
    // controller starts.
    IngameFixture f(Chapter::Chapter1, [](engine::Preferences& preferences) {
        preferences.SetInt("EditorPlayMode", 1);
        preferences.SetString("TestStageFile", "Chapter3_Stage15");
    });
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "[EDITOR PLAY MODE] 테스트 스테이지 로드: Chapter3_Stage15"));
    EXPECT_TRUE(f.log.Has(LogLevel::Info, "테스트 스테이지 로드 완료"));
    EXPECT_EQ(f.Alive().size(), 30u);
    EXPECT_EQ(f.Label("AliveEnemiesText"), "30");
    EXPECT_FALSE(f.log.Contains(LogLevel::Info, "스테이지 시작"));
    // Opens the file on disk again, which shows that the reset was saved and not just held in
    // memory. The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Preferences(f.data.Path() / "preferences.json").GetInt("EditorPlayMode", -1), 0);
}

// A new profile's redirect reloads the in-game scene, so the request has to survive the first load
// and still be cleared by the end.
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
    // The failed request does not fall back to the chapter's first stage.
    EXPECT_TRUE(f.Alive().empty());
}

}  // namespace
}  // namespace game
