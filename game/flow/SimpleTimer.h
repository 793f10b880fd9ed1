#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

/// The run's clock: counts the seconds of the run up, or in the Gold Dungeon down from 60, whose
/// end clears the chapter. Counts real time by default, so it runs on through every pause.
class SimpleTimer : public engine::Component {
public:
    /// Seconds shown: elapsed, or remaining in the Gold Dungeon.
    float currentTime = 0.0f;

    /// Scene wiring of the designer-set label and clock choice.
    void SetTimeText(engine::Text* label) { timeText = label; }
    void SetUseUnscaledTime(bool value) { useUnscaledTime = value; }

    void StartTimer() { _running = true; }
    void PauseTimer() { _running = false; }
    /// Back to 60 s in the Gold Dungeon, else 0, shown at once; runs when `autoStart`.
    void ResetTimer(bool autoStart);
    /// Writes `t` as "mm:ss" into the label; nothing without a label.
    void UpdateTimeText(float t);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Handle<engine::Text> timeText;
    bool useUnscaledTime = true;
    bool _running = false;
    bool _isGoldDungeon = false;
};

}  // namespace game
