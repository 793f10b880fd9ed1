/*
 * Counts nested effects so that the last End puts back what the first Begin found; Slow and
 * HitStop scale that remembered step, never the current one, so Begin must come before them.
 */
#include "game/flow/EffectTime.h"

#include "engine/core/Time.h"

namespace game {

using engine::Time;

void EffectTime::Begin() {
    if (running == 0) {
        outerTimeScale = Time::TimeScale();
        outerFixedStep = Time::FixedDeltaTime();
    }
    ++running;
}

void EffectTime::Slow(float slowScale) {
    Time::SetTimeScale(slowScale);
    Time::SetFixedDeltaTime(outerFixedStep * slowScale);
}

void EffectTime::HitStop(float slowScale) {
    Time::SetTimeScale(0.0f);
    Time::SetFixedDeltaTime(outerFixedStep * slowScale * 0.0001f);
}

void EffectTime::End() {
    if (running == 0) {
        return;
    }
    --running;
    if (running == 0) {
        Time::SetTimeScale(outerTimeScale);
        Time::SetFixedDeltaTime(outerFixedStep);
    }
}

void EffectTime::Abandon() {
    if (running == 0) {
        return;
    }
    // Dropping the count to one lets End restore at once, however deep the nesting was.
    running = 1;
    End();
}

}  // namespace game
