/*
 * Tests the ranking page against real HTTP servers on the local machine, from the upload of the
 * player's score to the rows on screen. Opening the page sends the score first and fetches the
 * list second; the loading overlay stays up until the fetch has ended, which is what most waits
 * here look for. A full ranking service checks the whole path, a recording server checks the exact
 * requests and feeds chosen answers, and fault servers break the connection. Servers are created
 * before the page that talks to them, and the page gets its address before its first frame.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/menu/Ranking.h"
#include "tests/game/menu/RankingFixture.h"
#include "tests/game/menu/RankingServers.h"

namespace {

using engine::LogLevel;
using game::Ranking;

// Names are pasted into the JSON text as they are, so they must not contain quotes or backslashes.
void Seed(const RankServerProcess& service, const std::vector<std::pair<std::string, int>>& scores) {
    httplib::Client client("127.0.0.1", service.Port());
    for (const auto& [name, score] : scores) {
        const std::string body = R"({"name":")" + name + R"(","score":)" + std::to_string(score) + "}";
        ASSERT_EQ(client.Post("/ranking", body, "application/json")->status, 200);
    }
}

TEST(RankingPageTest, TheLocalServiceFillsThePageWithMedalsPlacesAndThePlayersRow) {
    RankServerProcess service;
    // Sent out of order, so the sorted rows must come from the service and not from the order of
    // arrival.
    Seed(service, {{"Aki", 30}, {"Bo", 20}, {"Kai", 4}, {"Chi", 10}, {"Dan", 5}});
    RankingFixture page(RankingFixture::Player("Kai", 15));
    Ranking& ranking = page.Open(service.Url());
    // One frame is run by hand, since UntilLoaded would return only after the overlay had gone.
    page.world.Frame();
    EXPECT_TRUE(page.Overlay().IsActiveSelf()) << "the overlay covers the page while it loads";
    ASSERT_TRUE(page.RunUntil([&] { return !page.Overlay().IsActiveSelf(); }));

    const auto rows = page.Rows();
    ASSERT_EQ(rows.size(), 5u);
    // The first three places show a medal and no number, the others a number and no medal. Kai is
    // fourth by rank among the seeded scores with 4 behind Dan's 5, and third once the upload has
    // made it 15.
    const struct {
        const char* name;
        const char* stage;
        const engine::Sprite* medal;
        const char* place;
        bool highlighted;
    } expected[] = {
        {"Aki", "Stage 30", ranking.FirstRankImage.get(), "", false},
        {"Bo", "Stage 20", ranking.SecondRankImage.get(), "", false},
        {"Kai", "Stage 15", ranking.ThirdRankImage.get(), "", true},  // the upload raised 4 to 15 first
        {"Chi", "Stage 10", nullptr, "4", false},
        {"Dan", "Stage 5", nullptr, "5", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].stage, expected[i].stage);
        EXPECT_EQ(rows[i].medal, expected[i].medal);
        EXPECT_EQ(rows[i].place, expected[i].place);
        EXPECT_EQ(rows[i].highlighted, expected[i].highlighted);
    }
    // Rows() reports a hidden medal as null, so a missing sprite would compare equal to no medal
    // at all. This rules that out for first place.
    ASSERT_NE(ranking.FirstRankImage, nullptr);
    EXPECT_EQ(ranking.myNameText.Get(), rows[2].object->FindDescendant("Name")->GetComponent<engine::Text>());
}

TEST(RankingPageTest, TheUploadGoesOutAndEndsBeforeTheFetchWithExactlyTheseBytes) {
    RecordingServer server;
    RankingFixture page(RankingFixture::Player("닌자 Kai", 15));
    // Created after the fixture, so it holds only what is logged from the opening of the page
    // onwards.
    engine::LogCapture log;
    page.Open(server.Url());
    ASSERT_TRUE(page.UntilLoaded());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body, "{\"name\":\"\xeb\x8b\x8c\xec\x9e\x90 Kai\",\"score\":15}");
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_EQ(requests[1].query, "");
    EXPECT_TRUE(log.Has(LogLevel::Info, "POST RESULT: Success"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "RESPONSE: ok"));
}

TEST(RankingPageTest, ABlankNicknameOnlyFetchesAndMatchesOnlyAnEmptyName) {
    // An empty name matches the row whose name is empty. Three spaces match neither row, so names
    // are compared untrimmed, although such a name still counts as blank for the upload.
    const struct {
        const char* name;
        std::vector<bool> highlighted;
    } cases[] = {
        {"", {false, true}},
        {"   ", {false, false}},
    };
    for (const auto& blank : cases) {
        SCOPED_TRACE(std::string("'") + blank.name + "'");
        RecordingServer server;
        server.Answer(R"([{"name":"Aki","score":3},{"name":"","score":1}])");
        RankingFixture page(RankingFixture::Player(blank.name, 9));
        page.Open(server.Url());
        ASSERT_TRUE(page.UntilLoaded());
        const auto requests = server.Requests();
        // The fetch alone: no score was posted for a blank name.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        const auto rows = page.Rows();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].highlighted, blank.highlighted[0]);
        EXPECT_EQ(rows[1].highlighted, blank.highlighted[1]);
    }
}

TEST(RankingPageTest, EachResponseVariantGivesAnEmptyPageAndItsLogLine) {
    // An empty body, null, an empty object and an empty array with whitespace around it all mean
    // no entries and log no error. Any other object, text cut off in the middle and entries of the
    // wrong type are errors, but leave the page just as empty.
    const struct {
        const char* answer;
        const char* errorStart;  // null: no error line
    } cases[] = {
        {"", nullptr},
        {"null", nullptr},
        {"{}", nullptr},
        {"  \n [ ] \t", nullptr},
        {R"({"Items":[{"name":"Aki","score":3}]})", "Invalid JSON (not an array): {\"Items\""},
        {R"([{"name":"Aki","score":)", "JSON Parsing Failed: "},
        {R"([{"name":7,"score":3}])", "JSON Parsing Failed: "},
        {"[1,2]", "JSON Parsing Failed: "},
    };
    for (const auto& variant : cases) {
        SCOPED_TRACE(variant.answer);
        RecordingServer server;
        // A row is shown first, so that an empty page afterwards proves the old rows were cleared
        // and not that nothing ever arrived.
        server.Answer(R"([{"name":"Old","score":1}])");
        RankingFixture page;
        Ranking& ranking = page.Open(server.Url());
        ASSERT_TRUE(page.UntilLoaded());
        ASSERT_EQ(page.Rows().size(), 1u);

        server.Answer(variant.answer);
        engine::LogCapture log;
        ranking.StartRoutine(ranking.GetRanking());
        // Opening made two requests, the upload and the first fetch, so the fetch started here is
        // the third.
        ASSERT_TRUE(page.RunUntil([&] { return server.Requests().size() == 3 && page.Rows().empty(); }));
        EXPECT_EQ(log.Count(LogLevel::Error), variant.errorStart ? 1 : 0);
        if (variant.errorStart) {
            EXPECT_TRUE(log.Entries().back().message.starts_with(variant.errorStart)) << log.Entries().back().message;
        }
    }
}

TEST(RankingPageTest, AFailedReadLogsTheWrappedTextAndOtherMembersAreIgnored) {
    engine::LogCapture log;
    EXPECT_TRUE(Ranking::ParseJson(R"( [{"name":"Aki",} )").empty());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // The array is trimmed and wrapped in an object before it is parsed, and the log shows the
    // wrapped text. The input's outer spaces are gone, and the last brace belongs to the wrapper.
    EXPECT_TRUE(log.Entries()[0].message.ends_with("\nJSON: {\"Items\":[{\"name\":\"Aki\",}}"))
        << log.Entries()[0].message;

    // Members may come in any order, an unknown one is skipped, and a missing score reads as 0.
    const auto entries = Ranking::ParseJson(R"([{"score":3,"name":"Aki","skin":"x"},{"name":"Bo"}])");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Aki");
    EXPECT_EQ(entries[0].score, 3);
    EXPECT_EQ(entries[1].name, "Bo");
    EXPECT_EQ(entries[1].score, 0);
}

TEST(RankingPageTest, AnErrorStatusAResetAndAStallEachLeaveTheRowsAndHideTheOverlay) {
    RecordingServer good;
    good.Answer(R"([{"name":"Aki","score":3},{"name":"Kai","score":2}])");
    RecordingServer failing;
    failing.Answer("database down", 500);
    FaultServer reset(FaultServer::Mode::Reset);
    FaultServer stall(FaultServer::Mode::Stall);
    // The stall's text stops before the elapsed time, which differs from run to run.
    const struct {
        const char* what;
        std::string url;
        const char* logged;
    } cases[] = {
        {"500", failing.Url(), "Ranking Load Error: HTTP/1.1 500 Internal Server Error"},
        {"reset", reset.Url(), "Ranking Load Error: Recv failure: Connection reset by peer"},
        {"stall", stall.Url(), "Ranking Load Error: Operation timed out after "},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.what);
        // The stall ends at the client's total timeout (half a second here).
        RankingFixture page(RankingFixture::Player("Kai", 2), engine::HttpSettings{0.5, 0.5});
        // Loads good rows first, so there is something for the failed fetch to leave alone.
        Ranking& ranking = page.Open(good.Url());
        ASSERT_TRUE(page.UntilLoaded());
        const auto before = page.Rows();
        ASSERT_EQ(before.size(), 2u);

        engine::LogCapture log;
        ranking.apiUrl = fault.url;
        // Raised by hand because the fetch is started directly, without the page's opening steps.
        // Were it still down, the wait below would end after its first frame.
        page.Overlay().SetActive(true);
        ranking.StartRoutine(ranking.GetRanking());
        const long startFrame = engine::Time::FrameCount();
        ASSERT_TRUE(page.RunUntil([&] { return !page.Overlay().IsActiveSelf(); }, 5.0));
        EXPECT_GT(engine::Time::FrameCount() - startFrame, 2) << "frames ran on while it waited";
        EXPECT_TRUE(log.Contains(LogLevel::Info, fault.logged));
        const auto after = page.Rows();
        ASSERT_EQ(after.size(), 2u);
        // Compares the objects and not just their texts, which would also be equal if the rows had
        // been destroyed and built anew.
        EXPECT_EQ(after[0].object, before[0].object);
        EXPECT_EQ(after[1].object, before[1].object);
        EXPECT_TRUE(after[1].highlighted);

        // Still usable: the next fetch from a good service rebuilds the rows.
        ranking.apiUrl = good.Url();
        ranking.StartRoutine(ranking.GetRanking());
        // A different first object shows that the rows were rebuilt. The old pointer serves only
        // as an address to compare with, as its object may be gone by now.
        ASSERT_TRUE(page.RunUntil([&] { return !page.Rows().empty() && page.Rows()[0].object != before[0].object; }));
    }
}

TEST(RankingPageTest, WithoutAnAddressOrAClientThePageIsOfflineAndNothingWaits) {
    const struct {
        const char* what;
        bool client;
        const char* logged;
    } cases[] = {
        {"no address", true, "Ranking Load Error: no ranking service address is set"},
        {"no client", false, "Ranking Load Error: no HTTP client"},
    };
    for (const auto& offline : cases) {
        SCOPED_TRACE(offline.what);
        // Left empty, it makes the fixture add no HttpClient to the world at all.
        std::optional<engine::HttpSettings> limits;
        if (offline.client) {
            limits = engine::HttpSettings{};
        }
        RankingFixture page(RankingFixture::Player("Kai", 3), limits);
        engine::LogCapture log;
        page.Open("");
        // A fixed three frames, without the real-time wait of UntilLoaded: upload and fetch must
        // both give up at once.
        page.world.RunFrames(3);
        EXPECT_FALSE(page.Overlay().IsActiveSelf());
        EXPECT_TRUE(page.Rows().empty());
        EXPECT_TRUE(log.Has(LogLevel::Info, "POST RESULT: ConnectionError"));
        EXPECT_TRUE(log.Has(LogLevel::Info, offline.logged));
    }
}

TEST(RankingPageTest, AnotherPlayersMarkupIsShownAsTypedNeverAsStyle) {
    RecordingServer server;
    const std::string sneaky = "<color=#00000000>Aki</color><size=200>";
    server.Answer(R"([{"name":"<color=#00000000>Aki</color><size=200>","score":3}])");
    RankingFixture page;
    Ranking& ranking = page.Open(server.Url());
    // A row template whose name label reads markup, as a designer might leave it.
    ranking.rankListItemPrefab = "MarkupRow";
    // Registered between Open and the first frame, before the page starts building rows. The
    // template needs an Image on the row itself and all four named children, because Rows() reads
    // each of them.
    page.world.RegisterTemplate("MarkupRow", [](engine::SceneObject& row) {
        row.AddComponent<engine::RectTransform>();
        row.AddComponent<engine::Image>();
        for (const char* part : {"Name", "TopStage", "RankText"}) {
            engine::SceneObject& child = row.CreateChild(part);
            child.AddComponent<engine::RectTransform>();
            child.AddComponent<engine::Text>()->richText = true;
        }
        row.CreateChild("RankImage").AddComponent<engine::Image>();
    });
    ASSERT_TRUE(page.UntilLoaded());
    ASSERT_EQ(page.Rows().size(), 1u);
    const auto* name = page.Rows()[0].object->FindDescendant("Name")->GetComponent<engine::Text>();
    EXPECT_EQ(name->text, sneaky);
    // The template switched markup on, so the page itself must have switched it off for the name
    // label.
    EXPECT_FALSE(name->richText);
}

}  // namespace
