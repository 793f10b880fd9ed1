/*
 * Checks FramePacer against a fake clock, so timing is exact and no test really waits. Tests
 * advance the time by hand to stand for a frame's work, call EndFrame with a target rate, and then
 * look at the recorded sleeps and the time passed.
 */
#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// A clock that only moves when the frames take time or the pacer sleeps.
struct FakeTime {
    Clock::time_point current{};
    std::vector<Clock::time_point> sleeps;

    // Both callbacks hold a pointer to this object, so it must stay in place and outlive the
    // pacer.
    FramePacer Pacer() {
        return FramePacer([this] { return current; },
                          [this](Clock::time_point until) {
                              sleeps.push_back(until);
                              current = until;
                          });
    }
    long ElapsedMs() const { return std::chrono::duration_cast<milliseconds>(current - Clock::time_point{}).count(); }
};

TEST(FramePacer, QuickFramesAreHeldToTheTargetRate) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    for (int frame = 0; frame < 5; ++frame) {
        time.current += milliseconds(2);
        pacer.EndFrame(50);
    }
    // The first frame sets the schedule; each later one ends 20 ms after the one before.
    EXPECT_EQ(time.sleeps.size(), 4u);
    EXPECT_EQ(time.ElapsedMs(), 2 + 4 * 20);
}

TEST(FramePacer, ALateFrameRestartsTheScheduleWithoutABurst) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    pacer.EndFrame(50);
    // At 50 frames a second the next end was due at 20 ms, so this frame is 55 ms late. The
    // schedule restarts at 75 ms, and the following frame, done at 80 ms, is held until 95 ms.
    time.current += milliseconds(75);
    pacer.EndFrame(50);
    EXPECT_TRUE(time.sleeps.empty()) << "the late frame is not waited for";

    time.current += milliseconds(5);
    pacer.EndFrame(50);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_EQ(time.ElapsedMs(), 75 + 20) << "a whole period after the late frame, not a short one";
}

TEST(FramePacer, NoTargetRateNeverWaits) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    for (const int rate : {-1, 0, -1}) {
        time.current += milliseconds(1);
        pacer.EndFrame(rate);
    }
    EXPECT_TRUE(time.sleeps.empty());
}

}  // namespace
