#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Component;
struct RoutineState;

/// A waiting routine: a coroutine that returns `Routine` and suspends on the waits below.
/// Nothing runs until it is started on a component (`Component::StartRoutine`), which runs it at
/// once up to its first wait, or awaited from another routine, which runs it to its end and
/// resumes the caller in the same frame that it ends.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    struct Awaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() const noexcept {}
    };
    /// `co_await Inner()`: runs the inner routine as part of this one.
    Awaiter operator co_await() const& noexcept { return Awaiter{handle}; }

    /// Hands the coroutine frame over to the scheduler.
    Handle Release() noexcept;

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

/// What a suspended routine waits for.
enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Condition, OtherRoutine };

/// Book-keeping of one started routine; shared by the scheduler, its handle and its frames.
struct RoutineState {
    Routine::Handle top;
    std::coroutine_handle<> current;
    Component* owner = nullptr;
    /// Index of this routine's wait record in the scheduler.
    std::size_t slot = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

struct Routine::promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    /// Frames live in `RoutineMemory`.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    /// An exception ends the routine (and the routines awaiting it); it is logged at error level.
    void unhandled_exception() noexcept;
};

/// A started routine. Copyable; empty by default. Stopping a finished one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}

    /// True while the routine has neither ended nor been stopped.
    bool IsRunning() const { return state && !state->finished; }
    explicit operator bool() const { return static_cast<bool>(state); }

    struct Awaiter {
        std::shared_ptr<RoutineState> target;
        bool await_ready() const noexcept { return !target || target->finished; }
        void await_suspend(Routine::Handle waiting) const noexcept;
        void await_resume() const noexcept {}
    };
    /// `co_await handle`: waits until the started routine ends; resumes in the same frame.
    Awaiter operator co_await() const noexcept { return Awaiter{state}; }

    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

/// A timed or conditional wait; `co_await` one of the factories below.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) noexcept;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of scaled time (frozen while the time scale is 0); always at least one frame.
WaitAwaiter WaitSeconds(float seconds);
/// Waits this many seconds of real time; always at least one frame.
WaitAwaiter WaitRealSeconds(float seconds);
/// Resumes in the next frame, after the every-frame callbacks.
WaitAwaiter NextFrame();
/// Resumes after this frame has been drawn.
WaitAwaiter EndOfFrame();
/// Resumes in the next physics step, before the physics world steps.
WaitAwaiter NextPhysicsStep();
/// Resumes in the first later frame in which the condition holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);
/// Resumes in the first later frame in which the condition no longer holds.
WaitAwaiter WaitWhile(std::function<bool()> condition);

/// A routine that asks `isDone` on its first step and then every `seconds` of real time, and
/// ends once it answers true (for work that finishes elsewhere, such as on another thread).
Routine PollRealSeconds(float seconds, std::function<bool()> isDone);

}  // namespace engine
