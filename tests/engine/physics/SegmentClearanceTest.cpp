/*
 * Runs a table of segments and discs through SegmentClearance and compares its answer with the
 * expected one, including points, slanted lines, NaN and large coordinates.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/SegmentClearance.h"

namespace engine {
namespace {

// A disc is clear only when no point of it, widened by the broad phase's margin of 0.1, can be on
// the segment; any doubt goes to "may touch".
TEST(SegmentClearance, ClearsOnlyDiscsThatCannotTouchTheSegment) {
    struct Case {
        const char* name;
        Vector2 from;
        Vector2 to;
        Vector2 center;
        float radius;
        // True only when the distance from the centre to the segment exceeds the radius plus 0.1.
        bool clear;
    };
    // Comparisons with NaN are false, so a check phrased the wrong way round would call such a
    // disc clear.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // For a radius of 1 the limit is 1.1: a gap of 0.15 clears and one of 0.05 does not. The
    // slanted disc at (2.5, 1) is 1.5 / √2 ≈ 1.06 from its line, so it may touch. Near 10000
    // floats are about 0.001 apart, which the last case's distance of 1.05 must survive.
    const Case cases[] = {
        {"far above", {0.0f, 0.0f}, {4.0f, 0.0f}, {2.0f, 5.0f}, 1.0f, true},
        {"above by more than the margin", {0.0f, 0.0f}, {4.0f, 0.0f}, {2.0f, -1.15f}, 1.0f, true},
        {"above by less than the margin", {0.0f, 0.0f}, {4.0f, 0.0f}, {2.0f, 1.05f}, 1.0f, false},
        {"across the segment", {0.0f, 0.0f}, {4.0f, 0.0f}, {3.0f, 0.5f}, 1.0f, false},
        {"on its line past the end", {0.0f, 0.0f}, {4.0f, 0.0f}, {5.2f, 0.0f}, 1.0f, true},
        {"on its line over the start", {0.0f, 0.0f}, {4.0f, 0.0f}, {-1.05f, 0.0f}, 1.0f, false},
        {"slanted, within its box but off its line", {0.0f, 0.0f}, {3.0f, 3.0f}, {3.0f, 0.0f}, 1.0f, true},
        {"slanted, reaching its line", {3.0f, 3.0f}, {0.0f, 0.0f}, {2.5f, 1.0f}, 1.0f, false},
        {"a point of a segment, near", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.3f}, 0.3f, false},
        {"a point of a segment, away", {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.5f}, 0.3f, true},
        {"a centre that is not a number across the segment", {0.0f, 0.0f}, {4.0f, 0.0f}, {nan, 0.5f}, 1.0f, false},
        {"a radius that is not a number", {0.0f, 0.0f}, {4.0f, 0.0f}, {2.0f, 5.0f}, nan, false},
        {"far out, just touching", {1.0e4f, 1.0e4f}, {1.0e4f + 8.0f, 1.0e4f + 6.0f}, {1.0e4f + 4.0f - 0.6f * 1.05f, 1.0e4f + 3.0f + 0.8f * 1.05f}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentClearance(c.from, c.to).Clears(c.center, c.radius), c.clear);
    }
}

}  // namespace
}  // namespace engine
