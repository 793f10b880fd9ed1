/*
 * Tests the ranking service from outside, over HTTP, against a real server process. GoogleTest
 * builds a new fixture for each test, so each one starts with its own server and an empty
 * database, and no scores carry over. Tests post scores, then read the list back and compare it
 * whole, which checks order and content together. The restart test runs its own two servers
 * because it needs them to share one database.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/tools/rankserver/RankServerProcess.h"

namespace {

// The service on its own port, spoken to as the game does: a POST and a GET on one path.
class RankServiceTest : public testing::Test {
protected:
    httplib::Result Post(const std::string& body) { return client.Post("/ranking", body, "application/json"); }
    httplib::Result Post(const std::string& name, int score) {
        return Post(nlohmann::json{{"name", name}, {"score", score}}.dump());
    }
    nlohmann::json List() {
        const httplib::Result reply = client.Get("/ranking");
        EXPECT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->get_header_value("Content-Type"), "application/json");
        return nlohmann::json::parse(reply->body);
    }

    // The server must be declared before the client: members are built in this order, and the
    // client needs its port.
    RankServerProcess server;
    httplib::Client client{"127.0.0.1", server.Port()};
};

nlohmann::json Row(const std::string& name, int score) { return {{"name", name}, {"score", score}}; }

TEST_F(RankServiceTest, EachNameKeepsItsBestScoreAndTheListComesBestFirstTiesByArrival) {
    ASSERT_EQ(Post("닌자", 7)->status, 200);
    ASSERT_EQ(Post("Kai", 12)->status, 200);
    ASSERT_EQ(Post("Mio", 7)->status, 200);
    // A score below the stored best is no error: the reply is 200 and carries the 12 that still
    // stands.
    const httplib::Result lower = Post("Kai", 3);
    ASSERT_EQ(lower->status, 200);
    EXPECT_EQ(lower->body, R"({"name":"Kai","score":12})") << "the answer is the name's best";
    ASSERT_EQ(Post("닌자", 9)->status, 200);

    // The final scores are 12, 9 and 7, with the ninja's 7 replaced by 9. Equal scores in the
    // final list are covered by the names test below.
    EXPECT_EQ(List(), nlohmann::json::array({Row("Kai", 12), Row("닌자", 9), Row("Mio", 7)}));
}

TEST_F(RankServiceTest, BadBodiesAre400AndChangeNothing) {
    ASSERT_EQ(Post("Kai", 12)->status, 200);
    // Thirteen Hangul syllables take one UTF-16 unit each, one more than the 12 allowed.
    const std::string thirteen = "가나다라마바사아자차카타파";
    // The emoji case has 12 plain characters and an emoji of two units, 14 in all. 2147483648 is
    // one past the largest int32. Several bodies offer Kai 99, above the stored 12, so storing one
    // by mistake would change the list checked at the end.
    const struct {
        const char* why;
        std::string body;
    } cases[] = {
        {"not JSON", "name=Kai&score=99"},
        {"cut short", R"({"name":"Kai","score":)"},
        {"an array", R"([{"name":"Kai","score":99}])"},
        {"no name", R"({"score":99})"},
        {"a number for a name", R"({"name":5,"score":99})"},
        {"an empty name", R"({"name":"","score":99})"},
        {"13 UTF-16 units", R"({"name":")" + thirteen + R"(","score":99})"},
        {"an emoji past 12 units", R"({"name":"Kai 12 chars😀","score":99})"},
        {"no score", R"({"name":"Kai"})"},
        {"a fractional score", R"({"name":"Kai","score":99.5})"},
        {"a text score", R"({"name":"Kai","score":"99"})"},
        {"a boolean score", R"({"name":"Kai","score":true})"},
        {"a negative score", R"({"name":"Kai","score":-1})"},
        {"a score past 32 bits", R"({"name":"Kai","score":2147483648})"},
        {"text that is not UTF-8", "{\"name\":\"K\xff\",\"score\":99}"},
    };
    for (const auto& bad : cases) {
        const httplib::Result reply = Post(bad.body);
        ASSERT_TRUE(reply) << bad.why;
        EXPECT_EQ(reply->status, 400) << bad.why;
    }
    EXPECT_EQ(List(), nlohmann::json::array({Row("Kai", 12)}));
}

TEST_F(RankServiceTest, NamesAreStoredAsGivenWhateverTheyHold) {
    // The names hold SQL quotes, HTML tags and an emoji, and must come back unescaped and
    // unaltered.
    const std::string names[] = {"'; DROP--", "\" OR 1=1", "<b>Bo</b>", "가😀나"};
    for (const std::string& name : names) {
        ASSERT_EQ(Post(name, 5)->status, 200) << name;
    }
    ASSERT_EQ(Post(R"({"score":8,"name":"Extra","skin":3})")->status, 200) << "other members are ignored";
    // Extra was posted last but leads with 8; the four names tied at 5 follow in the order they
    // were posted.
    EXPECT_EQ(List(), nlohmann::json::array({Row("Extra", 8), Row(names[0], 5), Row(names[1], 5),
                                             Row(names[2], 5), Row(names[3], 5)}));
}

TEST_F(RankServiceTest, TheListHoldsTheBestHundred) {
    // The scores run from 0 to 104. The best hundred are 104 down to 5, so p0 to p4 drop out.
    for (int i = 0; i < 105; ++i) {
        ASSERT_EQ(Post("p" + std::to_string(i), i)->status, 200);
    }
    const nlohmann::json list = List();
    ASSERT_EQ(list.size(), 100u);
    EXPECT_EQ(list.front(), Row("p104", 104));
    EXPECT_EQ(list.back(), Row("p5", 5));
}

TEST(RankServiceRestartTest, ScoresOutliveARestart) {
    // Declared outside the block below, so the folder and its database outlast the first server.
    TempFolder folder;
    const auto database = folder.Path() / "kept.db";
    {
        // Leaving the block stops this server and waits for it to end, before the second one opens
        // the same file.
        RankServerProcess first(database);
        httplib::Client client("127.0.0.1", first.Port());
        ASSERT_EQ(client.Post("/ranking", R"({"name":"Kai","score":12})", "application/json")->status, 200);
    }
    RankServerProcess second(database);
    httplib::Client client("127.0.0.1", second.Port());
    // Compares the raw text, so the order of the members and the absence of spaces are checked as
    // well.
    EXPECT_EQ(client.Get("/ranking")->body, R"([{"name":"Kai","score":12}])");
}

}  // namespace
