#pragma once

namespace engine {

/// The game's clocks, advanced by the frame loop once per frame (main thread only).
/// Scaled time runs at the time scale and freezes at 0; real time always runs.
class Time {
public:
    /// Scaled seconds of this frame: min(real delta, MaximumDeltaTime) × time scale. Inside
    /// physics-step callbacks it is the fixed step instead.
    static float DeltaTime();
    /// Real seconds of this frame.
    static float UnscaledDeltaTime();
    static float TimeScale();
    /// Sets the time scale (negative values become 0).
    static void SetTimeScale(float scale);
    /// Scaled seconds since the world started.
    static float Now();
    static double NowPrecise();
    /// Real seconds since the world started.
    static float RealTime();
    static double RealTimePrecise();
    /// The physics step in scaled seconds (default 0.02).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    /// Largest real delta that one frame turns into scaled time (default 1/3 s).
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// Frames started since the world started (the first frame is 1).
    static long FrameCount();
    /// The frame rate a window run aims at (default −1: as fast as the display allows).
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    /// Frame-loop entry points.
    static void Reset();
    static void AdvanceFrame(double realDelta);
    static void BeginPhysicsStep();
    static void EndPhysicsStep();
};

}  // namespace engine
