/*
 * Links coroutine frames into chains that the scheduler handles as one routine. The frames of a
 * chain share one `RoutineState`, whose `current` names the frame to resume next: awaiting an
 * inner routine moves it inwards, and the inner one's end moves it back out. Timed waits and waits
 * on a started routine store the suspended frame there, then register with the current world's
 * scheduler.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineMemory.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Routine::Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

// The destructor no longer destroys the frame after this, so whoever takes the handle must.
Routine::Handle Routine::Release() noexcept {
    Handle released = handle;
    handle = nullptr;
    return released;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle outer) noexcept {
    promise_type& innerPromise = inner.promise();
    // The scheduler gives a state only to the top frame; an inner frame needs it passed on before
    // it runs, because its own waits go through it.
    innerPromise.state = outer.promise().state;
    innerPromise.continuation = outer;
    innerPromise.state->current = inner;
    return inner;
}

void* Routine::promise_type::operator new(std::size_t size) { return RoutineMemory::Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { RoutineMemory::Give(frame, size); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // `finished` is already set here when an exception ended the frame, so a waiting caller is not
    // resumed although `continuation` points at it.
    if (promise.continuation && !promise.state->finished) {
        promise.state->current = promise.continuation;
        return promise.continuation;
    }
    promise.state->finished = true;
    // Control goes back to whoever called `resume()`; the frame stays suspended at its end until
    // it is destroyed.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("unknown exception in a routine");
    }
    // The whole chain ends: the final awaiter sees `finished` and transfers to no caller.
    state->finished = true;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineState& state = *waiting.promise().state;
    state.current = waiting;
    World::Current().Routines().RegisterAwaitRoutine(state, target);
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) noexcept {
    RoutineState& state = *waiting.promise().state;
    // The waiting frame may be a nested one, so resuming must enter here and not at the top of the
    // chain.
    state.current = waiting;
    World::Current().Routines().RegisterWait(state, kind, seconds, std::move(condition));
}

WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::ScaledSeconds, seconds, {}}; }
WaitAwaiter WaitRealSeconds(float seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
WaitAwaiter NextPhysicsStep() { return {WaitKind::PhysicsStep, 0.0, {}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) { return {WaitKind::Condition, 0.0, std::move(condition)}; }
WaitAwaiter WaitWhile(std::function<bool()> condition) {
    // Inverting the test here lets the scheduler handle both waits as one `Condition` kind.
    return {WaitKind::Condition, 0.0, [condition = std::move(condition)] { return !condition(); }};
}

Routine PollRealSeconds(float seconds, std::function<bool()> isDone) {
    while (!isDone()) {
        co_await WaitRealSeconds(seconds);
    }
}

}  // namespace engine
