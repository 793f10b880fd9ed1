/*
 * Sleeps out the rest of each frame against a stored due time, through clock and sleep functions
 * that a caller can replace.
 */
#include "app/FramePacer.h"

#include <thread>
#include <utility>

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); }, [](Clock::time_point until) { std::this_thread::sleep_until(until); }) {}

FramePacer::FramePacer(Now clockNow, SleepUntil sleep) : now(std::move(clockNow)), sleepUntil(std::move(sleep)) {}

void FramePacer::EndFrame(int targetFrameRate) {
    if (targetFrameRate <= 0) {
        due.reset();
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    const Clock::time_point current = now();
    // The next due time counts from the old one, not from the wake-up, so oversleeping does not
    // add up.
    if (due && current < *due) {
        sleepUntil(*due);
        *due += period;
        return;
    }
    due = current + period;
}
