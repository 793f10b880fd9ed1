#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "game/combat/Enemy.h"
#include "game/combat/Swipe.h"
#include "tests/game/swipe/SwipeFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

/// A quick flick across three fruits in a row: pressed left of them, twelve moves 4 ms apart
/// to the right of them, released there, 52 ms in all.
struct Flick {
    static constexpr int kMoves = 12;
    static constexpr double kStep = 0.004;
    static constexpr float kFrom = -2.4f;
    static constexpr float kTo = 2.4f;

    /// Queues the whole flick on the fixture's pointer, starting `start` real seconds from now.
    static void Queue(SwipeFixture& f, double start) {
        const double t0 = engine::Time::RealTimePrecise() + start;
        f.pointer->Press(t0, f.Screen({kFrom, 0.0f}));
        for (int i = 1; i <= kMoves; ++i) {
            const float x = kFrom + (kTo - kFrom) * static_cast<float>(i) / static_cast<float>(kMoves);
            f.pointer->Move(t0 + kStep * i, f.Screen({x, 0.0f}));
        }
        f.pointer->Release(t0 + kStep * (kMoves + 1), f.Screen({kTo, 0.0f}));
    }
};

/// What one delivery of the flick did: its cuts in order, and the fruits' hit points once the
/// hits have landed.
struct FlickRun {
    struct Cut {
        int fruit;
        Vector3 point;
    };
    std::vector<Cut> cuts;
    std::vector<float> hitPoints;

    static FlickRun Deliver(double frameSeconds, int swipeCount) {
        SwipeFixture f;
        f.Swipe().swipeCount = swipeCount;
        const std::vector<const game::Enemy*> row = {&f.Place(0, {-1.2f, 0.4f}), &f.Place(1, {0.0f, 0.4f}),
                                                     &f.Place(2, {1.2f, 0.4f})};
        f.Frames(1);  // the placed fruits take in where they are
        f.game.world.Simulated()->SetFrameDelta(frameSeconds);
        // From 30 ms on: across two frames at 15 a second, inside the one frame of 0.1 s.
        Flick::Queue(f, 0.03);
        f.game.world.RunForRealSeconds(0.2);
        EXPECT_FALSE(f.Swipe().IsSwiping()) << "released";
        FlickRun run;
        for (const game::Swipe::HitEntry& hit : f.Swipe().HitOrderList()) {
            const auto at = std::find(row.begin(), row.end(), hit.enemy.Get());
            run.cuts.push_back({static_cast<int>(at - row.begin()), hit.point});
        }
        f.game.world.RunForRealSeconds(0.5);
        for (const game::Enemy* fruit : row) {
            run.hitPoints.push_back(fruit->currentHP);
        }
        return run;
    }
};

struct FlickCase {
    const char* name;
    double frameSeconds;
};

class FlickRate : public testing::TestWithParam<FlickCase> {};

// However the frames fall across it, even all of it inside one, the flick cuts as it does at 60
// frames a second: the same fruits, in the order it crossed them, at the same points, each hit
// landing once; with a sheath limit of 2 the third fruit is never cut.
TEST_P(FlickRate, CutsAsItDoesAtSixtyFramesASecond) {
    const struct {
        int swipeCount;
        std::vector<int> order;
        std::vector<float> hitPoints;
    } limits[] = {{64, {0, 1, 2}, {70.0f, 70.0f, 70.0f}}, {2, {0, 1}, {70.0f, 70.0f, 100.0f}}};
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.swipeCount);
        const FlickRun reference = FlickRun::Deliver(1.0 / 60.0, limit.swipeCount);
        const FlickRun run = FlickRun::Deliver(GetParam().frameSeconds, limit.swipeCount);
        ASSERT_EQ(run.cuts.size(), limit.order.size());
        ASSERT_EQ(reference.cuts.size(), limit.order.size());
        for (std::size_t i = 0; i < limit.order.size(); ++i) {
            EXPECT_EQ(run.cuts[i].fruit, limit.order[i]) << "cut " << i;
            EXPECT_LT(Vector3::Distance(run.cuts[i].point, reference.cuts[i].point), 1e-4f) << "cut " << i;
        }
        EXPECT_EQ(run.hitPoints, limit.hitPoints);
    }
}

INSTANTIATE_TEST_SUITE_P(Swipe, FlickRate,
                         testing::Values(FlickCase{"SixtyFramesASecond", 1.0 / 60.0},
                                         FlickCase{"ThirtyFramesASecond", 1.0 / 30.0},
                                         FlickCase{"FifteenFramesASecond", 1.0 / 15.0},
                                         FlickCase{"WithinOneFrame", 0.1}),
                         [](const testing::TestParamInfo<FlickCase>& info) { return info.param.name; });

}  // namespace
