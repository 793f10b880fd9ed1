#pragma once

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

    std::vector<std::shared_ptr<RoutineState>> active;
    long physicsSteps = 0;
    bool inEndOfFrame = false;
    int awaitingRoutines = 0;
};

}  // namespace engine
