/*
 * Checks the engine's number helpers and random source against values worked out by hand. The
 * rounding and adding tests walk tables and print the failing input, so a new case is one more
 * row. Damping and random numbers carry state between calls, the velocity passed in and the seed,
 * so those tests reset it before comparing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.4999 and 2.5001 go to
// the nearer integer. NaN has no nearest integer and is expected as 0.
TEST(Math, RoundHalfEvenTable) {
    const struct {
        float value;
        int rounded;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {2.4999f, 2}, {2.5001f, 3},
                 // Past the int range the nearest end, not whatever the conversion makes of it.
                 {3e9f, std::numeric_limits<int>::max()}, {-3e9f, std::numeric_limits<int>::min()},
                 {2147483648.0f, std::numeric_limits<int>::max()}, {-2147483648.0f, std::numeric_limits<int>::min()},
                 {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
                 {std::nanf(""), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtil::RoundHalfEven(c.value), c.rounded) << c.value;
    }
}

// max - 10 plus 40 would pass the end by 30, which is undefined for a plain int addition, so max
// is expected. Operands of opposite sign cannot overflow: max + min is exactly -1.
TEST(Math, SaturatingAddHoldsAtTheEndsOfTheRange) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    const struct {
        int a;
        int b;
        int sum;
    } cases[] = {{2, 3, 5}, {-2, -3, -5}, {max - 10, 40, max}, {max, max, max}, {max, min, -1},
                 {min + 1, -5, min}, {min, -1, min}, {max - 1, 1, max}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtil::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

TEST(Math, EaseInOutAndClamps) {
    EXPECT_FLOAT_EQ(MathUtil::EaseInOut(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(MathUtil::EaseInOut(0.5f), 0.5f);
    // 3t² - 2t³ at t = 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(MathUtil::EaseInOut(0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(MathUtil::EaseInOut(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(MathUtil::Lerp(0, 10, 1.5f), 10);
    // The short way from 350 to 10 is +20 degrees, and half of it ends at 360, not wrapped to 0.
    EXPECT_FLOAT_EQ(MathUtil::LerpAngle(350, 10, 0.5f), 360);
}

TEST(Math, SmoothDampSettlesWithoutOvershoot) {
    float velocity = 0;
    float position = 0;
    float previous = 0;
    for (int i = 0; i < 600; ++i) {
        position = MathUtil::SmoothDamp(position, 10, velocity, 0.2f, -1, 1.0f / 60);
        EXPECT_LE(position, 10.0f);
        EXPECT_GE(position, previous);
        previous = position;
    }
    EXPECT_NEAR(position, 10, 1e-3f);
    // One step from rest by the closed form: x = ω·dt, decay = 1/(1 + x + 0.48x² + 0.235x³).
    velocity = 0;
    // Here x is 1, decay 1 / 2.715 and temp -10, so the step ends near 10 - 20 · 0.3683 = 2.633.
    const float x = (2 / 0.2f) * 0.1f;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float temp = (2 / 0.2f) * -10 * 0.1f;
    EXPECT_NEAR(MathUtil::SmoothDamp(0, 10, velocity, 0.2f, -1, 0.1f), 10 + (-10 + temp) * decay, 1e-5f);
}

TEST(RandomSource, RangesAndRepeatability) {
    Random::Seed(7);
    const float first = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The int range leaves out its upper end, while the float range below may return it.
        const int value = Random::Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float f = Random::Range(1.0f, 1.1f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 1.1f);
        ASSERT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
