/*
 * Runs the RankingTest component against a recording server and follows its upload, pause and
 * fetch through the requests received and the rows on the page. A second test loads each
 * registered scene in turn and expects the component in none of them.
 */
#include "game/menu/RankingTest.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/content/GameContent.h"
#include "tests/game/menu/RankingFixture.h"
#include "tests/game/menu/RankingServers.h"

namespace {

TEST(RankingTestTest, ItUploadsTheTestScoreWaitsASecondThenFetchesIntoTheRows) {
    RecordingServer server;
    server.Answer(R"([{"name":"TestUser","score":12345}])");
    RankingFixture page(RankingFixture::Player("", 0));  // a blank name: the page itself only fetches
    page.Open(server.Url());
    ASSERT_TRUE(page.UntilLoaded());
    ASSERT_EQ(server.Requests().size(), 1u);
    // Empties the rows left by the page's own fetch; otherwise the wait for one row below would be
    // met at once, before the component had fetched anything.
    page.Page().MakeRankingUI({});

    // Capturing starts before the component exists, so its message cannot be missed.
    engine::LogCapture log;
    page.world.CreateObject("RankingTest").AddComponent<game::RankingTest>()->ranking = &page.Page();
    ASSERT_TRUE(page.RunUntil([&] { return log.Has(engine::LogLevel::Info, "Test Upload Done!"); }));
    const float uploaded = engine::Time::Now();
    auto requests = server.Requests();
    // Request 0 is the page's own fetch on opening, request 1 the component's upload; its later
    // fetch makes the third.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, R"({"name":"TestUser","score":12345})");

    ASSERT_TRUE(page.RunUntil([&] { return page.Rows().size() == 1; }));
    EXPECT_GE(engine::Time::Now() - uploaded, 1.0f);
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(page.Rows()[0].name, "TestUser");
}

TEST(RankingTestTest, NoSceneOfTheGameHoldsIt) {
    TempFolder data;
    engine::World world;
    world.AddSystem<engine::FileServices>(engine::AssetPaths::FromEnvironment(), engine::PersistentData(data.Path()));
    world.AddSystem<engine::PhysicsWorld>();
    world.AddSystem<engine::AudioSystem>(std::make_unique<engine::HeadlessAudioBackend>());
    RegisterGameContent(world);
    // With no scenes the loop below would pass without checking anything.
    ASSERT_FALSE(world.SceneNames().empty());
    for (const std::string& scene : world.SceneNames()) {
        world.LoadSceneNow(scene);
        EXPECT_TRUE(world.FindObjectsOfType<game::RankingTest>(true).empty()) << scene;
    }
}

}  // namespace
