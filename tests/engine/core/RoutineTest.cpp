/*
 * Runs coroutine routines on a simulated world and checks in which frame each step happens. The
 * routines append notes stamped with the frame count to their host, and a test compares the whole
 * list, so a missing, extra, late or misplaced step shows up alike. Starting a routine runs it at
 * once up to its first wait, which is why many lists begin at frame 0; running frames on the world
 * does the rest. Handles tell whether a routine is still running after it was stopped, failed or
 * lost its owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A behaviour whose routines are supplied by each test.
class Host : public Component {
public:
    std::vector<std::string> notes;
    // The stamp is the frame in which the note is made, so "scaled" noted in frame 6 reads
    // "scaled@6".
    void Note(std::string text) { notes.push_back(std::move(text) + "@" + std::to_string(Time::FrameCount())); }
    void OnFrame() override { frameSeen = Time::FrameCount(); }
    long frameSeen = 0;
};

// Marks the drawing step so end-of-frame waits can be checked to come after it.
class DrawMarker : public EngineSystem {
public:
    // Borrowed from a host, so it must stay valid for as long as frames are drawn. While it is
    // null, drawing leaves no note.
    std::vector<std::string>* notes = nullptr;
    void Draw() override {
        if (notes != nullptr) {
            notes->push_back("draw@" + std::to_string(Time::FrameCount()));
        }
    }
};

// The world must be declared before the host, because members are initialised in order and the
// host is created in the world. The expected lists count from frame 0 in each fixture, so a new
// world has to start the frame count again.
struct Fixture {
    World world;  // 60 frames per simulated second
    Host* host = world.CreateObject("host").AddComponent<Host>();
};

// The coroutine stores the reference, not a copy of the host, so the host must be alive whenever
// the routine resumes.
Routine WaitScaled(Host& host, float seconds) {
    co_await WaitSeconds(seconds);
    host.Note("scaled");
}

Routine WaitReal(Host& host, float seconds) {
    co_await WaitRealSeconds(seconds);
    host.Note("real");
}

struct TimingCase {
    const char* name;
    float timeScale;
    // A factory rather than a ready routine, because the host it needs exists only once the case
    // has its own fixture.
    std::function<Routine(Host&)> routine;
    int framesToRun;
    std::vector<std::string> expected;
};

// At 60 frames per second 0.1 s is 6 frames. At half speed a frame adds 1/120 s of scaled time, so
// the same wait takes 12, and at scale 0 it has not ended even after 120 frames.
TEST(Routines, TimingTable) {
    const std::vector<TimingCase> cases = {
        {"scaled wait of 0.1 s ends on the 6th frame", 1.0f, [](Host& h) { return WaitScaled(h, 0.1f); }, 10, {"scaled@6"}},
        {"scaled wait is frozen at time scale 0", 0.0f, [](Host& h) { return WaitScaled(h, 0.1f); }, 120, {}},
        {"real wait runs at time scale 0", 0.0f, [](Host& h) { return WaitReal(h, 0.1f); }, 10, {"real@6"}},
        {"scaled wait at half speed takes twice the frames", 0.5f, [](Host& h) { return WaitScaled(h, 0.1f); }, 20, {"scaled@12"}},
        {"zero wait still waits one frame", 1.0f, [](Host& h) { return WaitScaled(h, 0.0f); }, 3, {"scaled@1"}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        Time::SetTimeScale(c.timeScale);
        f.host->StartRoutine(c.routine(*f.host));
        f.world.RunFrames(c.framesToRun);
        EXPECT_EQ(f.host->notes, c.expected);
    }
}

Routine Sequence(Host& host) {
    host.Note("start");
    co_await NextFrame();
    host.Note("next");
    co_await EndOfFrame();
    host.Note("end");
    co_await NextPhysicsStep();
    host.Note("physics");
}

TEST(Routines, StartsEagerlyThenNextFrameEndOfFrameAndPhysicsStep) {
    Fixture f;
    // Drawing writes into the host's own list, so one comparison covers the order of both: "end@1"
    // must follow "draw@1", while "physics@2" must come before "draw@2".
    auto& marker = f.world.AddSystem<DrawMarker>();
    marker.notes = &f.host->notes;
    f.host->StartRoutine(Sequence(*f.host));
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"start@0"}));
    f.world.RunFrames(3);
    // Frame 1 has no physics step at 60 fps with a 0.02 s step; frame 2 does.
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"start@0", "next@1", "draw@1", "end@1", "physics@2", "draw@2", "draw@3"}));
}

// Three frames at 60 per second make up the 0.05 s, so a start at frame 0 ends at frame 3.
Routine Inner(Host& host) {
    host.Note("inner start");
    co_await WaitSeconds(0.05f);
    host.Note("inner end");
}

// The co_return makes this a coroutine although it waits for nothing. Awaiting it must let the
// caller go on in the same frame.
Routine InstantInner(Host& host) {
    host.Note("instant");
    co_return;
}

Routine Outer(Host& host) {
    co_await InstantInner(host);
    host.Note("after instant");
    co_await Inner(host);
    host.Note("outer resumed");
}

TEST(Routines, AwaitedRoutineRunsToItsEndAndResumesCallerInTheSameFrame) {
    Fixture f;
    f.host->StartRoutine(Outer(*f.host));
    f.world.RunFrames(5);
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"instant@0", "after instant@0", "inner start@0", "inner end@3", "outer resumed@3"}));
}

Routine WaitForOther(Host& host, RoutineHandle other) {
    co_await other;
    host.Note("other done");
}

// The inner routine is already running when it is awaited, so waiting on its handle must not start
// it again: "inner start" appears once.
TEST(Routines, AwaitingAStartedRoutineResumesWhenItEnds) {
    Fixture f;
    RoutineHandle inner = f.host->StartRoutine(Inner(*f.host));
    f.host->StartRoutine(WaitForOther(*f.host, inner));
    f.world.RunFrames(5);
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"inner start@0", "inner end@3", "other done@3"}));
}

// Has no end of its own, so when its handle stops running, something outside the loop ended it.
Routine Forever(Host& host) {
    while (true) {
        host.Note("tick");
        co_await NextFrame();
    }
}

// The ticks at 0, 1 and 2 come from the start and two frames. The two frames run after the stop
// must add none.
TEST(Routines, StopSemantics) {
    Fixture f;
    RoutineHandle handle = f.host->StartRoutine(Forever(*f.host));
    f.world.RunFrames(2);
    EXPECT_TRUE(handle.IsRunning());
    f.host->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    f.host->StopRoutine(handle);  // stopping a finished routine does nothing
    f.world.RunFrames(2);
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"tick@0", "tick@1", "tick@2"}));

    RoutineHandle a = f.host->StartRoutine(Forever(*f.host));
    RoutineHandle b = f.host->StartRoutine(Forever(*f.host));
    f.host->StopAllRoutines();
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
}

TEST(Routines, DeactivatingOrDestroyingTheOwnerStopsItsRoutines) {
    Fixture f;
    RoutineHandle handle = f.host->StartRoutine(Forever(*f.host));
    f.host->GetObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Activating the object again must not revive the stopped routine, so the list still holds
    // just the tick of the eager start.
    f.host->GetObject().SetActive(true);
    f.world.Frame();
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"tick@0"}));

    handle = f.host->StartRoutine(Forever(*f.host));
    f.world.Destroy(f.host->GetObject());
    f.world.Frame();
    EXPECT_FALSE(handle.IsRunning());
    // Disabling only the component keeps its routines.
    Host* other = f.world.CreateObject("other").AddComponent<Host>();
    RoutineHandle kept = other->StartRoutine(Forever(*other));
    other->SetEnabled(false);
    f.world.Frame();
    EXPECT_TRUE(kept.IsRunning());
}

Routine OneFrame(Host& host) {
    co_await NextFrame();
    host.Note("once");
}

// The owner's last routine ending first, or an earlier one: either way the one left is stopped
// with the object, and another owner's routine is not.
TEST(Routines, DeactivationStopsTheRoutineLeftWhicheverEndedFirst) {
    // With false the older routine ends after one frame and the newer is left; with true it is the
    // other way round. Both orders matter because the owner must still find the remaining routine
    // after either neighbour is gone.
    for (const bool newestEnds : {false, true}) {
        Fixture f;
        Host* bystander = f.world.CreateObject("bystander").AddComponent<Host>();
        RoutineHandle untouched = bystander->StartRoutine(Forever(*bystander));
        RoutineHandle older = newestEnds ? f.host->StartRoutine(Forever(*f.host)) : f.host->StartRoutine(OneFrame(*f.host));
        RoutineHandle newer = newestEnds ? f.host->StartRoutine(OneFrame(*f.host)) : f.host->StartRoutine(Forever(*f.host));
        f.world.Frame();
        const RoutineHandle& left = newestEnds ? older : newer;
        ASSERT_TRUE(left.IsRunning()) << "newest ends: " << newestEnds;
        f.host->GetObject().SetActive(false);
        EXPECT_FALSE(left.IsRunning()) << "newest ends: " << newestEnds;
        EXPECT_TRUE(untouched.IsRunning()) << "newest ends: " << newestEnds;
    }
}

Routine DisableSelfMidStep(Host& host) {
    host.Note("before");
    host.GetObject().SetActive(false);
    host.Note("after disable");  // the step runs to its next wait
    co_await NextFrame();
    host.Note("never");
}

// The first wait moves the destruction into a world frame instead of the eager start. The host is
// still written to after Destroy, so its memory must outlast this step.
Routine DestroySelfMidStep(Host& host) {
    co_await NextFrame();
    host.GetWorld().Destroy(host.GetObject());
    host.Note("after destroy");
    co_await NextFrame();
    host.Note("never");
}

TEST(Routines, RoutineMayDisableOrDestroyItsOwnObject) {
    Fixture f;
    RoutineHandle handle = f.host->StartRoutine(DisableSelfMidStep(*f.host));
    // The routine switched its object off during the eager first step, so the handle is already
    // finished when StartRoutine returns.
    EXPECT_FALSE(handle.IsRunning());
    f.host->GetObject().SetActive(true);
    f.world.RunFrames(2);
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"before@0", "after disable@0"}));

    Host* second = f.world.CreateObject("second").AddComponent<Host>();
    StrongHandle<Host> keepReadable(second);  // the notes outlive the destroyed object
    f.world.Frame();
    // Three frames have run by now, so the routine starts in frame 3, and destroys its object on
    // resuming in frame 4.
    second->StartRoutine(DestroySelfMidStep(*second));
    f.world.RunFrames(3);
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(keepReadable->notes, (std::vector<std::string>{"after destroy@4"}));
}

Routine ThrowAfterAFrame(Host& host) {
    co_await NextFrame();
    host.Note("about to throw");
    throw std::runtime_error("routine failed");
}

TEST(Routines, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    // Declared before the fixture, so it is destroyed after the world and is listening for the
    // world's whole life.
    LogCapture log;
    Fixture f;
    RoutineHandle failing = f.host->StartRoutine(ThrowAfterAFrame(*f.host));
    RoutineHandle healthy = f.host->StartRoutine(Forever(*f.host));
    f.world.RunFrames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    EXPECT_TRUE(log.Has(LogLevel::Error, "routine failed"));
}

TEST(Routines, WaitUntilChecksEachLaterFrame) {
    Fixture f;
    bool open = false;
    // The gate is a parameter and not a capture, because a coroutine lambda's captures live in the
    // lambda object while its parameters are kept in the coroutine itself.
    auto routine = [](Host& host, bool& gate) -> Routine {
        co_await WaitUntil([&gate] { return gate; });
        host.Note("open");
    };
    f.host->StartRoutine(routine(*f.host, open));
    f.world.RunFrames(3);
    // Frames 1 to 3 find the gate closed. It opens between frames, so frame 4 is the first to see
    // it.
    open = true;
    f.world.RunFrames(2);
    EXPECT_EQ(f.host->notes, (std::vector<std::string>{"open@4"}));
}

TEST(Routines, PollingAsksAtOnceThenEveryTenthOfARealSecondUntilDone) {
    Fixture f;
    Time::SetTimeScale(0.0f);
    std::vector<double> asked;
    const RoutineHandle poll = f.host->StartRoutine(PollRealSeconds(0.1f, [&asked] {
        asked.push_back(Time::RealTimePrecise());
        return asked.size() == 4;
    }));
    // One second leaves room for about ten questions, so a count of exactly 4 shows that the yes
    // ended the polling.
    f.world.RunForRealSeconds(1.0);
    // The time scale is shared by later tests. It is put back before the ASSERT, which would leave
    // the test early on failure.
    Time::SetTimeScale(1.0f);
    ASSERT_EQ(asked.size(), 4u) << "asked once at the start, then until the answer is yes";
    EXPECT_FALSE(poll.IsRunning());
    for (std::size_t i = 1; i < asked.size(); ++i) {
        // The routine can resume only when a frame runs, so a question may come up to one frame
        // off the tenth of a second.
        EXPECT_NEAR(asked[i] - asked[i - 1], 0.1, 1.0 / 60.0 + 1e-9) << "real time, also while time stands";
    }
}

// Not even the eager first step may run here: there is no tick, and the refusal is logged as
// exactly one error.
TEST(Routines, StartOnInactiveObjectDoesNotRun) {
    LogCapture log;
    Fixture f;
    f.host->GetObject().SetActive(false);
    RoutineHandle handle = f.host->StartRoutine(Forever(*f.host));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(f.host->notes.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
