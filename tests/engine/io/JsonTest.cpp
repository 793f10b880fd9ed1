/*
 * Checks the conversion between C++ records and JSON text, using two fixture records declared with
 * ENGINE_JSON_RECORD. Values go out through WritePretty or WriteCompact and come back through
 * Read, which throws JsonError at the first misfit, or through ReadEachMember, which collects
 * misfits and goes on. Parse and Compact work on plain documents without a record. The failure
 * tables share ExpectOutcome.
 */
#include "engine/io/Json.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fixture {

// The gap between the values shows that the number itself is written: Banana appears as 2, not as
// its position 1.
enum class Kind { Apple = 0, Banana = 2 };

struct Enemy {
    Kind enemyType = Kind::Apple;
    engine::Vector2 position;
};
ENGINE_JSON_RECORD(Enemy, enemyType, position)

struct Profile {
    int gold = 0;
    // A default other than zero lets the tests tell a member that kept its default from one that
    // was zeroed; userName does the same for text.
    float attackPower = 30.0f;
    bool chaper1Clear = false;
    std::string userName = "none";
    std::vector<Enemy> enemies;
};
// The names stand in the order in which the members appear in the written text.
ENGINE_JSON_RECORD(Profile, gold, attackPower, chaper1Clear, userName, enemies)

}  // namespace fixture

namespace engine {
namespace {

using fixture::Kind;
using fixture::Profile;

TEST(JsonTest, WritesPrettyTextInDeclarationOrder) {
    Profile profile;
    profile.gold = 120;
    // The float 0.1f is not exactly 0.1. It must be written with the digits a float needs, not as
    // the longer 0.10000000149 it would show as a double.
    profile.attackPower = 0.1f;
    profile.userName = "닌자";
    profile.enemies = {{Kind::Banana, {1.5f, -2.25f}}};

    EXPECT_EQ(Json::WritePretty(profile),
              "{\n"
              "    \"gold\": 120,\n"
              "    \"attackPower\": 0.1,\n"
              "    \"chaper1Clear\": false,\n"
              "    \"userName\": \"닌자\",\n"
              "    \"enemies\": [\n"
              "        {\n"
              "            \"enemyType\": 2,\n"
              "            \"position\": {\n"
              "                \"x\": 1.5,\n"
              "                \"y\": -2.25\n"
              "            }\n"
              "        }\n"
              "    ]\n"
              "}");
}

TEST(JsonTest, WritesCompactText) {
    Profile profile;
    profile.attackPower = 30.0f;

    EXPECT_EQ(Json::WriteCompact(profile),
              R"({"gold":0,"attackPower":30.0,"chaper1Clear":false,"userName":"none","enemies":[]})");
}

TEST(JsonTest, ReadsBackWhatItWrote) {
    Profile profile;
    profile.gold = -5;
    profile.attackPower = 123.456f;
    profile.chaper1Clear = true;
    profile.enemies = {{Kind::Apple, {0.3f, 7.0f}}, {Kind::Banana, {-1e-3f, 1e6f}}};

    const Profile read = Json::Read<Profile>(Json::WritePretty(profile));

    EXPECT_EQ(read.gold, -5);
    // Exact comparison is meant here: the written digits have to lead back to the same float.
    EXPECT_EQ(read.attackPower, 123.456f);
    EXPECT_TRUE(read.chaper1Clear);
    ASSERT_EQ(read.enemies.size(), 2u);
    EXPECT_EQ(read.enemies[1].enemyType, Kind::Banana);
    EXPECT_EQ(read.enemies[1].position.x, -1e-3f);
    EXPECT_EQ(read.enemies[1].position.y, 1e6f);
}

TEST(JsonTest, MembersMissingFromTheTextKeepTheirDefaults) {
    const Profile empty = Json::Read<Profile>("{}");
    EXPECT_EQ(empty.gold, 0);
    EXPECT_EQ(empty.attackPower, 30.0f);
    EXPECT_EQ(empty.userName, "none");

    const Profile partial =
        Json::Read<Profile>(R"({"gold": 9, "unknown": [1, 2], "enemies": [{"position": {"y": 4}}]})");
    EXPECT_EQ(partial.gold, 9);
    EXPECT_EQ(partial.attackPower, 30.0f);
    // Defaults hold inside list elements too: this enemy gives just position.y, so its type and
    // position.x stay as declared. The unknown member is skipped without an error.
    ASSERT_EQ(partial.enemies.size(), 1u);
    EXPECT_EQ(partial.enemies[0].enemyType, Kind::Apple);
    EXPECT_EQ(partial.enemies[0].position.x, 0.0f);
    EXPECT_EQ(partial.enemies[0].position.y, 4.0f);
}

// Runs `read`: with an empty `messagePart` it must succeed, else fail with a JsonError whose
// message holds the part.
void ExpectOutcome(const std::function<void()>& read, const char* messagePart) {
    try {
        read();
        // Reached when the read succeeded, so it fails for a case that expected an error.
        EXPECT_STREQ(messagePart, "") << "no error";
    } catch (const JsonError& error) {
        // This has to come before the search: an empty part is found in any message, so an
        // unexpected error would pass.
        ASSERT_STRNE(messagePart, "") << error.what();
        EXPECT_NE(std::string(error.what()).find(messagePart), std::string::npos) << error.what();
    }
}

TEST(JsonTest, TextThatDoesNotFitIsAnError) {
    // Errors inside nested records carry the member names on the way down, such as "enemies:
    // position: ".
    const struct {
        const char* text;
        const char* messagePart;
    } cases[] = {
        {"", "the text is empty"},
        {"{\"gold\": 1", "parse error"},
        {"[1, 2]", "Profile must be a JSON object, but is array"},
        {"null", "must be a JSON object, but is null"},
        {R"({"gold": "many"})", "gold: "},
        {R"({"enemies": [{"position": 3}]})", "enemies: position: Vector2 must be a JSON object, but is number"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        ExpectOutcome([&] { Json::Read<Profile>(testCase.text); }, testCase.messagePart);
    }
}

// A depth of 2 gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Repeated(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

TEST(JsonTest, RefusesDeepNestingHugeAndEmptyTextAsParseErrors) {
    // An enclosing object counts as a level, so the second case reaches the limit with MaxDepth -
    // 1 arrays inside it. The case of 100000 objects is well-formed, so depth alone can refuse it.
    // The padded array is valid JSON as well, but its brackets take it two bytes past
    // MaxTextBytes.
    const struct {
        std::string text;
        const char* messagePart;  // empty: the text parses
    } cases[] = {
        {Nested(Json::MaxDepth), ""},
        {"{\"a\": " + Nested(Json::MaxDepth - 1) + "}", ""},
        {Nested(Json::MaxDepth + 1), "nested deeper than 32 levels"},
        {"{\"userName\": " + Nested(100000) + "}", "nested deeper than 32 levels"},
        {Repeated("{\"a\": ", 100000) + "1" + std::string(100000, '}'), "nested deeper than 32 levels"},
        {"[" + std::string(Json::MaxTextBytes, ' ') + "]", "larger than"},
        {"", "the text is empty"},
        {" \n\t ", "the text is empty"},
    };
    for (const auto& testCase : cases) {
        // Cut to 40 characters, as some of these texts are hundreds of thousands long.
        SCOPED_TRACE(testCase.text.substr(0, 40));
        ExpectOutcome(
            [&] {
                const nlohmann::ordered_json document = Json::Parse(testCase.text);
                // A document within the limit copies and prints without trouble.
                EXPECT_FALSE(Json::Compact(nlohmann::ordered_json(document)).empty());
            },
            testCase.messagePart);
    }
}

TEST(JsonTest, NumbersOutsideTheirMembersTypeAreErrorsNotWrappedValues) {
    // The limits of int are accepted, and one step beyond is refused. 4294967296 is 2^32, which
    // would wrap to 0 and look like the default. 12.0 passes because it is whole. As a double,
    // 3.4028235e38 lies slightly above the largest float but rounds to it, so a range check has to
    // allow for that rounding.
    const struct {
        const char* text;
        const char* messagePart;  // empty: the text reads
    } cases[] = {
        {R"({"gold": 2147483647, "attackPower": -3.4e38})", ""},
        {R"({"gold": -2147483648})", ""},
        {R"({"attackPower": 3.4028235e38})", ""},
        {R"({"gold": 12.0})", ""},
        {R"({"gold": 2147483648})", "gold: 2147483648 is out of range"},
        {R"({"gold": 4294967296})", "gold: 4294967296 is out of range"},
        {R"({"gold": -2147483649})", "gold: -2147483649 is out of range"},
        {R"({"gold": 1e300})", "gold: 1e+300 is out of range"},
        {R"({"gold": 2.5})", "gold: 2.5 is not a whole number"},
        {R"({"gold": true})", "gold: must be a number, but is boolean"},
        {R"({"gold": null})", "gold: must be a number, but is null"},
        {R"({"attackPower": 1e39})", "attackPower: 1e+39 is out of range"},
        {R"({"attackPower": -3.5e38})", "attackPower: -3.5e+38 is out of range"},
        {R"({"attackPower": false})", "attackPower: must be a number, but is boolean"},
        {R"({"enemies": [{"enemyType": 1.5}]})", "enemies: enemyType: 1.5 is not a whole number"},
        {R"({"enemies": [{"enemyType": true}]})", "enemies: enemyType: must be a number, but is boolean"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        ExpectOutcome([&] { Json::Read<Profile>(testCase.text); }, testCase.messagePart);
    }
}

TEST(JsonTest, ReadingEachMemberKeepsTheDefaultsOfMembersThatDoNotFit) {
    // Three of the five members do not fit: gold is too large for an int, chaper1Clear is a number
    // and userName is null. The valid attackPower between them must still be read.
    std::vector<std::string> problems;
    const Profile read = Json::ReadEachMember<Profile>(
        R"({"gold": 4294967296, "attackPower": 12.5, "chaper1Clear": 1, "userName": null, "enemies": []})", problems);

    EXPECT_EQ(read.gold, 0);
    EXPECT_EQ(read.attackPower, 12.5f);
    EXPECT_FALSE(read.chaper1Clear);
    EXPECT_EQ(read.userName, "none");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "gold: 4294967296 is out of range");
    // rfind with position 0 tests for a prefix, so the member's name is fixed but the rest of the
    // message is not.
    EXPECT_EQ(problems[1].rfind("chaper1Clear: ", 0), 0u) << problems[1];
    EXPECT_EQ(problems[2].rfind("userName: ", 0), 0u) << problems[2];

    // Collecting covers single members. Text that is no object, or is nested 40 deep against a
    // limit of 32, still throws.
    EXPECT_THROW(Json::ReadEachMember<Profile>("[1]", problems), JsonError);
    EXPECT_THROW(Json::ReadEachMember<Profile>(Nested(40), problems), JsonError);
}

TEST(JsonTest, ParseKeepsMemberOrder) {
    // The key z comes before a on purpose: a document that sorted its keys would swap them.
    EXPECT_EQ(Json::Compact(Json::Parse(R"({"z": 1, "a": {"y": 2, "b": 3}})")), R"({"z":1,"a":{"y":2,"b":3}})");
}

}  // namespace
}  // namespace engine
