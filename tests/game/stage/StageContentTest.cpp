#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/CircleCollider.h"
#include "tests/game/stage/IngameFixture.h"

namespace game {
namespace {

using engine::LogLevel;

// The designers' stages as the game plays them: every entry of the four lists loads without a
// log error, spawns every enemy its file lists (a kind without a template would log one), keeps them between the walls, and the stages
// grow more crowded along a chapter.
TEST(StageContent, EveryStageOfTheFourListsLoadsWhole) {
    for (const Chapter chapter : {Chapter::Chapter1, Chapter::Chapter2, Chapter::Chapter3, Chapter::GoldDungeon}) {
        SCOPED_TRACE(static_cast<int>(chapter));
        IngameFixture f(chapter);
        const std::vector<EditorStageData>& list = *f.Stage().CurrentStageList();
        ASSERT_EQ(list.size(), 15u);
        const float wallInside = f.Find("WallRight").GetTransform().Position().x - 0.2f;
        int previousCount = 0;
        for (int index = 0; index < static_cast<int>(list.size()); ++index) {
            SCOPED_TRACE(list[static_cast<std::size_t>(index)].stagepath);
            const EditorStageData& record = list[static_cast<std::size_t>(index)];
            EXPECT_GT(record.exp, 0.0f);
            EXPECT_GT(record.gold, 0.0f);
            EXPECT_GT(record.healthMultiplier, 0.0f);

            f.Stage().LoadStage(index);
            const std::vector<Enemy*> alive = f.Alive();
            EXPECT_TRUE(f.log.Contains(LogLevel::Info, " 스테이지 시작 (" + std::to_string(alive.size()) + "마리 생성됨)"));
            EXPECT_EQ(f.log.Count(LogLevel::Error), 0) << "every kind has a template";
            EXPECT_GE(static_cast<int>(alive.size()), previousCount);
            previousCount = static_cast<int>(alive.size());
            for (Enemy* enemy : alive) {
                const float radius = enemy->GetObject().GetComponent<engine::CircleCollider>()->Radius();
                EXPECT_LT(std::fabs(enemy->GetTransform().Position().x) + radius, wallInside)
                    << enemy->GetObject().Name();
            }
            f.log.Clear();
        }
        EXPECT_GE(previousCount, 24) << "a chapter ends on a crowded screen";
    }
}

}  // namespace
}  // namespace game
