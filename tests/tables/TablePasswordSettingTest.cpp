/*
 * Checks where the table password is taken from and how an unusable one is refused. The
 * environment variable is state of the whole process, so the fixture clears it before and after
 * each test to keep a value from reaching the next one. Failures are turned into pairs of kind and
 * message, which lets a case compare both at once.
 */
#include "tables/TablePasswordSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "kvb/KvbException.h"

namespace KVB {
namespace {

class TablePasswordSettingTest : public ::testing::Test {
protected:
    void SetUp() override { ::unsetenv("SLASHFALL_TABLE_PASSWORD"); }
    void TearDown() override { ::unsetenv("SLASHFALL_TABLE_PASSWORD"); }

    // A call that succeeds gives General and "resolved", a pair that none of the cases expects.
    static std::pair<ErrorKind, std::string> FailureOf(const std::optional<std::string>& settings) {
        try {
            TablePasswordSetting::Resolve(settings);
        } catch (const KvbException& e) {
            return {e.Kind(), e.what()};
        }
        return {ErrorKind::General, "resolved"};
    }
};

TEST_F(TablePasswordSettingTest, TheSettingsGiveTheSixteenCharacterPassword) {
    EXPECT_EQ(TablePasswordSetting::Resolve(std::string(R"({"tablePassword": "abcdefgh12345678"})")), "abcdefgh12345678");
    // The Korean password is 16 characters but 46 bytes in UTF-8, so a length check on bytes would
    // refuse it.
    EXPECT_EQ(TablePasswordSetting::FromJson(R"({"other": 1, "tablePassword": "비밀번호는열여섯글자로정했어요!"})"),
              "비밀번호는열여섯글자로정했어요!");
}

TEST_F(TablePasswordSettingTest, TheEnvironmentWinsUnlessItIsEmpty) {
    const std::string settings = R"({"tablePassword": "abcdefgh12345678"})";
    ::setenv("SLASHFALL_TABLE_PASSWORD", "", 1);
    // A variable that is set but empty counts as absent.
    EXPECT_EQ(TablePasswordSetting::Resolve(settings), "abcdefgh12345678");
    ::setenv("SLASHFALL_TABLE_PASSWORD", "zyxwvuts87654321", 1);
    EXPECT_EQ(TablePasswordSetting::Resolve(settings), "zyxwvuts87654321");
    EXPECT_EQ(TablePasswordSetting::Resolve(std::nullopt), "zyxwvuts87654321");
}

TEST_F(TablePasswordSettingTest, BadSettingsFailWithoutShowingThePassword) {
    using Failure = std::pair<ErrorKind, std::string>;
    EXPECT_EQ(FailureOf(std::nullopt), Failure(ErrorKind::InvalidData, "the table settings are missing"));
    EXPECT_EQ(FailureOf("{ not json"),
              Failure(ErrorKind::InvalidData, "the table settings hold no \"tablePassword\" text"));
    EXPECT_EQ(FailureOf(R"({"tablePassword": 16})").first, ErrorKind::InvalidData);
    // The arrays nest 100000 deep beside a valid password; the text must be refused as InvalidData
    // and not exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(FailureOf(R"({"tablePassword": "abcdefgh12345678", "x": )" + deep + "}").first, ErrorKind::InvalidData);
    // The whole message is compared, so the rejected password cannot appear in it.
    EXPECT_EQ(FailureOf(R"({"tablePassword": "short-secret"})"),
              Failure(ErrorKind::InvalidArgument, "the table password must be 16 characters"));
    ::setenv("SLASHFALL_TABLE_PASSWORD", "seventeen-chars!!", 1);
    // The variable holds 17 characters. It fails outright instead of falling back to the valid
    // password in the settings.
    EXPECT_EQ(FailureOf(R"({"tablePassword": "abcdefgh12345678"})").second, "the table password must be 16 characters");
}

}  // namespace
}  // namespace KVB
