/*
 * Runs short scripts of effect calls and checks the global time scale and fixed step they leave
 * behind. Begin and End nest: the first Begin notes the values it finds, and the last End puts
 * them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/flow/EffectTime.h"

namespace game {
namespace {

using engine::Time;

struct NestingCase {
    const char* name;
    std::function<void(EffectTime&)> steps;
    float timeScale;
    float fixedStep;
};

// Two effects that overlap the way a stage's last enemy on the ground makes them: the second
// begins inside the first one's hit stop.
void Overlap(EffectTime& time, bool firstEndsFirst) {
    time.Begin();
    time.Slow(0.2f);
    time.HitStop(0.2f);
    time.Begin();
    time.Slow(0.2f);
    time.HitStop(0.2f);
    time.Slow(0.2f);
    // End does not say which effect is over, so after the first of the two calls time must still
    // be slowed for the other.
    time.End();
    if (firstEndsFirst) {
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f) << "one effect still runs";
    }
    time.End();
}

TEST(EffectTime, EndingTheLastEffectRestoresWhatTheFirstFound) {
    const std::vector<NestingCase> cases = {
        {"one effect", [](EffectTime& t) { t.Begin(); t.Slow(0.2f); t.HitStop(0.2f); t.Slow(0.2f); t.End(); }, 1.0f, 0.02f},
        {"slow motion runs at a fifth of the step", [](EffectTime& t) { t.Begin(); t.Slow(0.2f); }, 0.2f, 0.004f},
        {"hit stop freezes time at the smallest step", [](EffectTime& t) { t.Begin(); t.Slow(0.2f); t.HitStop(0.2f); }, 0.0f, 0.0001f},
        {"overlap, first ends first", [](EffectTime& t) { Overlap(t, true); }, 1.0f, 0.02f},
        {"overlap, second ends first", [](EffectTime& t) { Overlap(t, false); }, 1.0f, 0.02f},
        {"a pause set meanwhile is overwritten", [](EffectTime& t) { t.Begin(); Time::SetTimeScale(0.0f); t.End(); }, 1.0f, 0.02f},
        {"owner gone mid-effect", [](EffectTime& t) { t.Begin(); t.Begin(); t.HitStop(0.2f); t.Abandon(); }, 1.0f, 0.02f},
        {"an end without a begin changes nothing", [](EffectTime& t) { Time::SetTimeScale(0.5f); t.End(); }, 0.5f, 0.02f},
    };
    for (const NestingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with time slowed or frozen, while the next counts on starting at scale 1
        // and step 0.02, so both objects are built anew each round.
        engine::World world;
        EffectTime time;
        c.steps(time);
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.timeScale);
        // The step follows the scale, 0.02 * 0.2 = 0.004, except in a hit stop, where scale 0
        // comes with a step of 0.0001 and not zero.
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), c.fixedStep);
    }
}

}  // namespace
}  // namespace game
