/*
 * Keeps started routines in `active`, with their wait records at the same index in `slots`, and
 * resumes each when the phase its wait names comes round. A resumed coroutine runs until it
 * suspends again, and its awaiter registers the next wait on the way. Return, exception and stop
 * all end in `Finish`, which frees the frame and resumes the routines awaiting it. Finished
 * entries keep their place until `Compact` drops them, so indices hold while routines run;
 * `Compact` must therefore stay out of any resume.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineMemory.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Scaled time is a sum of float frame deltas; this keeps a wait of exactly n frames from
// missing its frame through rounding.
constexpr double TimeEpsilon = 1e-5;

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto state = std::allocate_shared<RoutineState>(RoutineAllocator<RoutineState>());
    state->top = routine.Release();
    // An empty routine (moved from or released) yields a handle that already counts as finished.
    if (!state->top) {
        state->finished = true;
        return RoutineHandle(state);
    }
    state->top.promise().state = state.get();
    state->current = state->top;
    state->owner = owner;
    if (owner != nullptr) {
        ++owner->activeRoutines;
        owner->lastRoutine = state.get();
    }
    // The index and both entries must exist before `Resume`, because the first wait is written to
    // `slots[state->slot]` during that call.
    state->slot = active.size();
    active.push_back(state);
    slots.emplace_back();
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished) {
        return;
    }
    if (state->running) {
        // A coroutine that is executing can't be destroyed, so the request is only noted; `Resume`
        // finishes it once control comes back.
        state->stopRequested = true;
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (owner == nullptr || owner->activeRoutines == 0) {
        return;
    }
    // `lastRoutine` is cleared when that routine finishes, so with one routine left a non-null
    // pointer must be that one. After starting A and B, if B ends the pointer is null and the scan
    // below finds A.
    if (owner->activeRoutines == 1 && owner->lastRoutine != nullptr) {
        std::shared_ptr<RoutineState> state = active[owner->lastRoutine->slot];
        Stop(state);
        return;
    }
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count && owner->activeRoutines > 0; ++i) {
        if (active[i]->owner != owner) {
            continue;
        }
        // A copy: stopping may resume routines that start others, which can move `active`.
        std::shared_ptr<RoutineState> state = active[i];
        Stop(state);
    }
}

void RoutineScheduler::StopEverything() {
    // Keeps `Finish` from resuming routines that await the ones being ended here.
    stoppingEverything = true;
    for (std::size_t i = 0; i < active.size(); ++i) {
        std::shared_ptr<RoutineState> state = active[i];
        state->stopRequested = true;
        if (!state->running && !state->finished) {
            Finish(*state);
        }
        // One still running outlives its book-keeping; its owner must not point at it.
        if (state->owner != nullptr && state->owner->lastRoutine == state.get()) {
            state->owner->lastRoutine = nullptr;
        }
    }
    active.clear();
    slots.clear();
    waiting.fill(0);
    stoppingEverything = false;
}

void RoutineScheduler::RegisterWait(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> condition) {
    state.condition = std::move(condition);
    WaitSlot& slot = slots[state.slot];
    SetWait(slot, kind);
    switch (kind) {
        case WaitKind::ScaledSeconds:
            slot.until = Time::NowPrecise() + seconds;
            slot.stamp = Time::FrameCount();
            break;
        case WaitKind::RealSeconds:
            slot.until = Time::RealTimePrecise() + seconds;
            slot.stamp = Time::FrameCount();
            break;
        case WaitKind::EndOfFrame:
            // A wait made during the end-of-frame phase must not be met by the same phase: in
            // frame 7 it gets stamp 8 and fails the `stamp <= frame` test until frame 8. One made
            // earlier in frame 7 gets 7 and resumes that frame.
            slot.stamp = inEndOfFrame ? Time::FrameCount() + 1 : Time::FrameCount();
            break;
        case WaitKind::PhysicsStep:
            // Counts physics steps rather than frames, so that the wait follows the steps however
            // many fall into one frame.
            slot.stamp = physicsSteps;
            break;
        default:
            slot.stamp = Time::FrameCount();
            break;
    }
}

// No phase polls this wait; it ends through `ResumeWaitersOf` or a stop. Holding the target's
// state keeps its address from being reused while waiters are matched by pointer.
void RoutineScheduler::RegisterAwaitRoutine(RoutineState& state, std::shared_ptr<RoutineState> target) {
    SetWait(slots[state.slot], WaitKind::OtherRoutine);
    state.awaited = std::move(target);
    ++awaitingRoutines;
}

void RoutineScheduler::Resume(RoutineState& state) {
    // The old wait is cleared before resuming, since the coroutine registers its next one during
    // `resume()` and clearing afterwards would erase it.
    SetWait(slots[state.slot], WaitKind::None);
    state.condition = nullptr;
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.finished || state.stopRequested) {
        Finish(state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    WaitSlot& slot = slots[state.slot];
    if (slot.wait == WaitKind::OtherRoutine) {
        --awaitingRoutines;
        state.awaited.reset();
    }
    SetWait(slot, WaitKind::None);
    state.condition = nullptr;
    // Set before the frame is destroyed, so a destructor in it that stops this same routine finds
    // nothing left to do.
    state.finished = true;
    ++finishedSinceCompact;
    if (state.top) {
        Routine::Handle top = state.top;
        state.top = nullptr;
        // Inner routines awaited in this frame are held by it as `Routine` objects, so destroying
        // the top frame frees the nested ones too.
        top.destroy();
    }
    if (state.owner != nullptr) {
        --state.owner->activeRoutines;
        if (state.owner->lastRoutine == &state) {
            state.owner->lastRoutine = nullptr;
        }
        state.owner = nullptr;
    }
    // Comes last because waiters run at once and may start or stop routines; by now this one's
    // owner and counts are settled.
    ResumeWaitersOf(state);
}

void RoutineScheduler::ResumeWaitersOf(const RoutineState& target) {
    if (awaitingRoutines == 0 || stoppingEverything) {
        return;
    }
    // Routines started from here on need no visit: the target is already finished, so awaiting it
    // doesn't suspend.
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> waiting = active[i];
        if (slots[i].wait == WaitKind::OtherRoutine && waiting->awaited.get() == &target && !waiting->finished) {
            // Done before `Resume`, which sets the wait to `None`; `Finish` would then no longer
            // see that this routine was counted.
            --awaitingRoutines;
            waiting->awaited.reset();
            Resume(*waiting);
        }
    }
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // States are only dropped by Compact, so a raw pointer stays valid while resuming others;
    // slots may grow meanwhile, so they are read by index.
    const std::size_t count = active.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (slots[i].wait == WaitKind::None) {
            continue;
        }
        RoutineState* state = active[i].get();
        if (state->finished || state->running || !ready(slots[i], *state)) {
            continue;
        }
        Resume(*state);
    }
}

void RoutineScheduler::ResumeTimedAndNextFrame() {
    const long frame = Time::FrameCount();
    const double now = Time::NowPrecise();
    const double real = Time::RealTimePrecise();
    ResumeWhere([&](const WaitSlot& slot, RoutineState& state) {
        // Holds a wait back until a later frame even when its time is already up: a wait of 0
        // seconds made in frame 10 has stamp 10, is skipped in frame 10 and passes in frame 11.
        if (slot.stamp >= frame) {
            return false;
        }
        switch (slot.wait) {
            case WaitKind::NextFrame:
                return true;
            case WaitKind::ScaledSeconds:
                return now + TimeEpsilon >= slot.until;
            case WaitKind::RealSeconds:
                return real + TimeEpsilon >= slot.until;
            case WaitKind::Condition: {
                try {
                    return state.condition();
                } catch (const std::exception& error) {
                    Log::Error(error.what());
                }
                // Reached when the condition threw: the routine ends, and the false result keeps
                // `ResumeWhere` from resuming the destroyed frame.
                Finish(state);
                return false;
            }
            default:
                return false;
        }
    });
}

// Changes of a slot's kind go through here so that the tallies match; the end-of-frame and physics
// phases skip their scan when theirs is 0.
void RoutineScheduler::SetWait(WaitSlot& slot, WaitKind kind) {
    --waiting[static_cast<std::size_t>(slot.wait)];
    ++waiting[static_cast<std::size_t>(kind)];
    slot.wait = kind;
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (waiting[static_cast<std::size_t>(WaitKind::EndOfFrame)] == 0) {
        return;
    }
    inEndOfFrame = true;
    const long frame = Time::FrameCount();
    ResumeWhere([&](const WaitSlot& slot, const RoutineState&) { return slot.wait == WaitKind::EndOfFrame && slot.stamp <= frame; });
    inEndOfFrame = false;
}

void RoutineScheduler::ResumePhysicsStep() {
    // Counted even when nothing waits, and before the test: a wait made after step 4 has stamp 4
    // and resumes in step 5, while one made during step 5 has stamp 5 and is left for step 6.
    ++physicsSteps;
    if (waiting[static_cast<std::size_t>(WaitKind::PhysicsStep)] == 0) {
        return;
    }
    const long step = physicsSteps;
    ResumeWhere([&](const WaitSlot& slot, const RoutineState&) { return slot.wait == WaitKind::PhysicsStep && slot.stamp < step; });
}

void RoutineScheduler::Compact() {
    if (finishedSinceCompact == 0) {
        return;
    }
    finishedSinceCompact = 0;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < active.size(); ++i) {
        if (active[i]->finished) {
            continue;
        }
        if (kept != i) {
            active[kept] = std::move(active[i]);
            slots[kept] = slots[i];
            // The state must follow its record: if entry 1 of 0..2 is finished, entry 2 moves to
            // 1, and with the old index its next wait would be written to the wrong place.
            active[kept]->slot = kept;
        }
        ++kept;
    }
    active.resize(kept);
    slots.resize(kept);
}

// Finished routines still listed until the next `Compact` are left out.
std::size_t RoutineScheduler::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(active.begin(), active.end(), [](const auto& state) { return !state->finished; }));
}

}  // namespace engine
