#pragma once

#include <chrono>
#include <functional>
#include <optional>

/// Holds a window run to the game's target frame rate: at the end of each frame it waits until
/// the next frame is due. A frame that ends late restarts the schedule from that moment, so no
/// burst of short frames follows to make up for it. A rate of 0 or less waits for nothing.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    /// Paces by the steady clock, sleeping the thread.
    FramePacer();
    FramePacer(Now now, SleepUntil sleepUntil);

    void EndFrame(int targetFrameRate);

private:
    Now now;
    SleepUntil sleepUntil;
    /// When the frame being run may end; none before the first paced frame.
    std::optional<Clock::time_point> due;
};
