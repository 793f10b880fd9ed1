/*
 * Feeds argument lists without a program name to ParseAppOptions and checks the outcome, which is
 * either filled options or an error text. One test covers plain reading, one the frame limit
 * worked out for headless screenshot runs, and one the exact wording of refusals.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptions, ReadsEveryOption) {
    const AppOptionsResult result = ParseAppOptions({"--headless", "--frames", "60", "--seconds", "2.5", "--input", "swipe.json",
                                                     "--screenshot", "out.png", "--screenshot-frame", "30", "--seed", "42",
                                                     "--data-dir", "/tmp/d", "--scene", "03.Ingame"});
    // Stops the test on a failed parse, because the next line dereferences the optional.
    ASSERT_TRUE(result.options) << result.error;
    const AppOptions& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 60);
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.inputScript, "swipe.json");
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.screenshotFrame, 30);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.scene, "03.Ingame");
}

TEST(AppOptions, AHeadlessScreenshotRunWithoutALimitStopsAtThePicture) {
    // A limit is filled in only for a headless run with a screenshot and no limit of its own: the
    // chosen frame, here 30, or else the default. An explicit 500 stays, and with --seconds 3 the
    // time limit suffices, so frames stays 0, meaning no frame limit.
    const struct {
        std::vector<std::string> arguments;
        long frames;
    } cases[] = {
        {{"--headless", "--screenshot", "out.png"}, AppOptions::HeadlessScreenshotFrames},
        {{"--headless", "--screenshot", "out.png", "--screenshot-frame", "30"}, 30},
        {{"--headless", "--screenshot", "out.png", "--frames", "500"}, 500},
        {{"--headless", "--screenshot", "out.png", "--seconds", "3"}, 0},
        {{"--headless"}, 0},
        {{"--screenshot", "out.png"}, 0},
    };
    for (const auto& c : cases) {
        const AppOptionsResult result = ParseAppOptions(c.arguments);
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->frames, c.frames) << c.arguments.size() << " arguments";
    }
}

TEST(AppOptions, BadInputGivesOneLineErrors) {
    // The numbers probe the edges of parsing: 99999999999 is above 4294967295, the largest 32-bit
    // unsigned value, and 1e400 is above the largest double, about 1.8e308. Number parsers such as
    // strtod accept inf and nan as spelled, so they need a refusal of their own.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "bad value '-3' for --frames"},
        {{"--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--seconds", "0"}, "bad value '0' for --seconds"},
        {{"--seed", "99999999999"}, "bad value '99999999999' for --seed"},
        {{"--screenshot-frame", "5"}, "--screenshot-frame needs --screenshot"},
        {{"--seconds", "inf"}, "bad value 'inf' for --seconds"},
        {{"--seconds", "1e400"}, "bad value '1e400' for --seconds"},
        {{"--seconds", "nan"}, "bad value 'nan' for --seconds"},
        {{"--headless", "--frames", "10", "--screenshot", "o.png", "--screenshot-frame", "11"},
         "--screenshot-frame 11 is past --frames 10"},
    };
    for (const auto& c : cases) {
        const AppOptionsResult result = ParseAppOptions(c.arguments);
        EXPECT_FALSE(result.options);
        EXPECT_EQ(result.error, c.error);
    }
}

}  // namespace
