/*
 * Adds the frame's time to a running clock, or takes it off in the Gold Dungeon, and writes the
 * result to the label. The chapter is looked at once, on the first frame, and both later frames
 * and resets go by that answer. Reaching zero ends the countdown and reports the clear.
 */
#include "game/flow/SimpleTimer.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimeFormat.h"

namespace game {
namespace {

constexpr float kGoldDungeonSeconds = 60.0f;

}  // namespace

void SimpleTimer::OnFirstFrame() {
    _isGoldDungeon = ChapterManager::instance && ChapterManager::instance->currentChapter == Chapter::GoldDungeon;
    if (_isGoldDungeon) {
        currentTime = kGoldDungeonSeconds;
        UpdateTimeText(kGoldDungeonSeconds);
    }
    _running = true;
}

void SimpleTimer::OnFrame() {
    if (!_running) {
        return;
    }
    const float delta = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (_isGoldDungeon) {
        currentTime -= delta;
        if (currentTime <= 0.0f) {
            currentTime = 0.0f;
            UpdateTimeText(0.0f);
            // Stopped before the report, so the clear is sent once and a restart made during
            // GameClear is not undone here.
            _running = false;
            GameManager::instance->GameClear();
            return;
        }
    } else {
        currentTime += delta;
    }
    UpdateTimeText(currentTime);
}

void SimpleTimer::ResetTimer(bool autoStart) {
    currentTime = _isGoldDungeon ? kGoldDungeonSeconds : 0.0f;
    UpdateTimeText(currentTime);
    _running = autoStart;
}

void SimpleTimer::UpdateTimeText(float t) {
    if (!timeText) {
        return;
    }
    timeText->text = TimeFormat::MinutesSeconds(t);
}

}  // namespace game
