/*
 * Keeps the clock values in one process-wide record and answers every getter and setter from it.
 * AdvanceFrame turns a frame's real delta into a scaled one and adds both to the running clocks.
 * BeginPhysicsStep and EndPhysicsStep bracket a fixed step, during which DeltaTime returns the
 * step length instead.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    double now = 0.0;
    double realTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    int targetFrameRate = -1;
    bool inPhysicsStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() { return State().inPhysicsStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::Now() { return static_cast<float>(State().now); }
double Time::NowPrecise() { return State().now; }
float Time::RealTime() { return static_cast<float>(State().realTime); }
double Time::RealTimePrecise() { return State().realTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
// The floor keeps the step above zero: World subtracts this value in a loop and takes its backlog
// modulo it.
void Time::SetFixedDeltaTime(float step) { State().fixedDeltaTime = std::max(0.0001f, step); }
float Time::MaximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = std::max(0.0001f, seconds); }
long Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

// Settings such as the time scale and the fixed step return to their defaults too, not just the
// clocks.
void Time::Reset() { State() = TimeState{}; }

void Time::AdvanceFrame(double realDelta) {
    TimeState& state = State();
    state.unscaledDeltaTime = static_cast<float>(realDelta);
    // A 0.5 s frame at scale 2 gives min(0.5, 1/3) × 2, about 0.667 scaled seconds, while the real
    // clock gains the full 0.5.
    state.deltaTime = std::min(static_cast<float>(realDelta), state.maximumDeltaTime) * state.timeScale;
    state.realTime += realDelta;
    state.now += state.deltaTime;
    ++state.frameCount;
}

void Time::BeginPhysicsStep() { State().inPhysicsStep = true; }
void Time::EndPhysicsStep() { State().inPhysicsStep = false; }

}  // namespace engine
