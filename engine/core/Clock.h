#pragma once

#include <chrono>

namespace engine {

/// Source of the real time that passes between two frames.
class IClock {
public:
    virtual ~IClock() = default;
    /// Real seconds since the previous call (the first call measures from the clock's creation).
    virtual double NextFrameDelta() = 0;
};

/// Measures wall-clock time; used by a window run.
class SteadyClock final : public IClock {
public:
    SteadyClock();
    double NextFrameDelta() override;

private:
    std::chrono::steady_clock::time_point last;
};

/// A simulated clock: every frame lasts the same fixed real delta, so tests and headless runs are
/// deterministic and hours of game time run in seconds.
class SimulatedClock final : public IClock {
public:
    explicit SimulatedClock(double frameDelta = 1.0 / 60.0) : delta(frameDelta) {}
    double NextFrameDelta() override { return delta; }
    void SetFrameDelta(double frameDelta) { delta = frameDelta; }
    double FrameDelta() const { return delta; }

private:
    double delta;
};

}  // namespace engine
