#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Scaled time is a sum of float frame deltas; this keeps a wait of exactly n frames from
// missing its frame through rounding.
constexpr double TimeEpsilon = 1e-5;

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->top = routine.Release();
    if (!state->top) {
        state->finished = true;
        return RoutineHandle(state);
    }
    state->top.promise().state = state.get();
    state->current = state->top;
    state->owner = owner;
    if (owner != nullptr) {
        ++owner->activeRoutines;
    }
    active.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) {
        return;
    }
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (owner == nullptr || owner->activeRoutines == 0) {
        return;
    }
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count && owner->activeRoutines > 0; ++i) {
        std::shared_ptr<RoutineState> state = active[i];
        if (state->owner == owner) {
            Stop(state);
        }
    }
}

void RoutineScheduler::StopEverything() {
    // Finishing may resume routines awaiting others; keep going until nothing is left.
    while (!active.empty()) {
        std::vector<std::shared_ptr<RoutineState>> snapshot;
        snapshot.swap(active);
        for (auto& state : snapshot) {
            state->stopRequested = true;
            if (!state->running) {
                Finish(*state);
            }
        }
    }
}

void RoutineScheduler::RegisterWait(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> condition) {
    state.wait = kind;
    state.condition = std::move(condition);
    switch (kind) {
        case WaitKind::ScaledSeconds:
            state.until = Time::NowPrecise() + seconds;
            state.stamp = Time::FrameCount();
            break;
        case WaitKind::RealSeconds:
            state.until = Time::RealTimePrecise() + seconds;
            state.stamp = Time::FrameCount();
            break;
        case WaitKind::EndOfFrame:
            state.stamp = inEndOfFrame ? Time::FrameCount() + 1 : Time::FrameCount();
            break;
        case WaitKind::PhysicsStep:
            state.stamp = physicsSteps;
            break;
        default:
            state.stamp = Time::FrameCount();
            break;
    }
}

void RoutineScheduler::RegisterAwaitRoutine(RoutineState& state, std::shared_ptr<RoutineState> target) {
    state.wait = WaitKind::OtherRoutine;
    state.awaited = std::move(target);
    ++awaitingRoutines;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.wait = WaitKind::None;
    state.condition = nullptr;
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.finished || state.stopRequested) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.wait == WaitKind::OtherRoutine) {
        --awaitingRoutines;
        state.awaited.reset();
    }
    state.wait = WaitKind::None;
    state.condition = nullptr;
    state.finished = true;
    if (state.top) {
        Routine::Handle top = state.top;
        state.top = nullptr;
        top.destroy();
    }
    if (state.owner != nullptr) {
        --state.owner->activeRoutines;
        state.owner = nullptr;
    }
    ResumeWaitersOf(state);
}

void RoutineScheduler::ResumeWaitersOf(const RoutineState& target) {
    if (awaitingRoutines == 0) {
        return;
    }
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> waiting = active[i];
        if (waiting->wait == WaitKind::OtherRoutine && waiting->awaited.get() == &target && !waiting->finished) {
            --awaitingRoutines;
            waiting->awaited.reset();
            Resume(*waiting);
        }
    }
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = active[i];
        if (state->finished || state->running || !ready(*state)) {
            continue;
        }
        Resume(*state);
    }
}

void RoutineScheduler::ResumeTimedAndNextFrame() {
    const long frame = Time::FrameCount();
    const double now = Time::NowPrecise();
    const double real = Time::RealTimePrecise();
    ResumeWhere([&](RoutineState& state) {
        if (state.stamp >= frame) {
            return false;
        }
        switch (state.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::ScaledSeconds:
                return now + TimeEpsilon >= state.until;
            case WaitKind::RealSeconds:
                return real + TimeEpsilon >= state.until;
            case WaitKind::Condition: {
                try {
                    return state.condition();
                } catch (const std::exception& error) {
                    Log::Error(error.what());
                }
                Finish(state);
                return false;
            }
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    inEndOfFrame = true;
    const long frame = Time::FrameCount();
    ResumeWhere([&](const RoutineState& state) { return state.wait == WaitKind::EndOfFrame && state.stamp <= frame; });
    inEndOfFrame = false;
}

void RoutineScheduler::ResumePhysicsStep() {
    ++physicsSteps;
    const long step = physicsSteps;
    ResumeWhere([&](const RoutineState& state) { return state.wait == WaitKind::PhysicsStep && state.stamp < step; });
}

void RoutineScheduler::Compact() {
    std::erase_if(active, [](const std::shared_ptr<RoutineState>& state) { return state->finished; });
}

std::size_t RoutineScheduler::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(active.begin(), active.end(), [](const auto& state) { return !state->finished; }));
}

}  // namespace engine
