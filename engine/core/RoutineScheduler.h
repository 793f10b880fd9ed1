#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

/// Runs the world's waiting routines at their points of the frame. Main thread only.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts a routine owned by `owner` and runs it at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    /// Stops a routine; a running one is ended as soon as it suspends. A finished one: nothing.
    void Stop(const std::shared_ptr<RoutineState>& state);
    /// Stops every routine of the owner (its object was deactivated or destroyed).
    void StopAll(const Component* owner);
    /// Stops everything (the world is going away).
    void StopEverything();

    /// Frame-loop entry points.
    void ResumeTimedAndNextFrame();
    void ResumeEndOfFrame();
    void ResumePhysicsStep();
    /// Drops the book-keeping of finished routines.
    void Compact();

    /// Called by the awaiters of a suspending routine.
    void RegisterWait(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> condition);
    void RegisterAwaitRoutine(RoutineState& state, std::shared_ptr<RoutineState> target);

    std::size_t ActiveCount() const;

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void ResumeWaitersOf(const RoutineState& target);
    template <class Ready>
    void ResumeWhere(Ready ready);

    // What each routine waits for, kept apart from its state and packed, so the per-frame scan
    // over many waiting routines reads one contiguous array.
    struct WaitSlot {
        WaitKind wait = WaitKind::None;
        long stamp = 0;
        double until = 0.0;
    };

    void SetWait(WaitSlot& slot, WaitKind kind);

    std::vector<std::shared_ptr<RoutineState>> active;
    std::vector<WaitSlot> slots;
    // How many routines wait for each kind, so a phase with none waiting skips its scan.
    std::array<int, 8> waiting{};
    long physicsSteps = 0;
    bool inEndOfFrame = false;
    int awaitingRoutines = 0;
    int finishedSinceCompact = 0;
    bool stoppingEverything = false;
};

}  // namespace engine
