/*
 * Uploads first and fetches last, awaiting each step, so the fetch starts only after the upload
 * routine has ended.
 */
#include "game/menu/RankingTest.h"

#include "engine/core/Log.h"
#include "game/menu/Ranking.h"

namespace game {

void RankingTest::OnFirstFrame() { StartRoutine(Cor_Test()); }

engine::Routine RankingTest::Cor_Test() {
    co_await ranking->UploadScore("TestUser", 12345);
    engine::Log::Info("Test Upload Done!");
    co_await engine::WaitSeconds(1.0f);
    co_await ranking->GetRanking();
}

}  // namespace game
