/*
 * Runs the in-game scene's camera effects, gold bookkeeping, pausing and result panels. Both
 * effect entry points raise the chapter's best stage and then share one coroutine, which snaps the
 * camera, holds it in slow motion, eases it back and, for a game over, starts the result counters.
 * Gold arrives in gainedGold after a delay and reaches the profile through AddMainGold. Waits and
 * counters that must go on while time is slowed or stopped use real time. The camera pose cached
 * at creation is the one that effects finally return to.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/combat/CameraShake.h"
#include "game/combat/PerkManager.h"
#include "game/combat/SkillManager.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/ComboManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"
#include "game/flow/SimpleTimer.h"
#include "game/flow/StageManager.h"
#include "game/flow/TimeFormat.h"
#include "game/services/AudioManager.h"
#include "game/services/ObjectPool.h"

namespace game {

using engine::Camera;
using engine::Time;

engine::StrongHandle<GameManager> GameManager::instance;

namespace {

// One number stands for the zoom of either projection, so caching, zooming and easing need no
// branch of their own. A smaller value means a closer view in both cases.
float SizeOrFov(const Camera& camera) { return camera.orthographic ? camera.orthographicSize : camera.fieldOfView; }

void SetSizeOrFov(Camera& camera, float value) {
    if (camera.orthographic) {
        camera.orthographicSize = value;
    } else {
        camera.fieldOfView = value;
    }
}

// The result labels' forms of a counted value: whole numbers are rounded half to even, times
// are taken down to whole seconds.
std::string WholeNumber(float value) { return std::to_string(engine::MathUtil::RoundHalfEven(value)); }

std::string ComboText(float value) { return "COMBO " + WholeNumber(value); }

std::string TimeText(float value) { return "TIME " + TimeFormat::MinutesSeconds(value); }

// Panels and volumes are optional in a scene: an unset or dead handle is skipped.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    Time::SetTargetFrameRate(60);
    // The time scale outlives a scene, and GameClear and TimeScalePause leave it at 0, so a new
    // run has to set it back.
    Time::SetTimeScale(1.0f);
    CacheCameraDefaults();
}

void GameManager::OnDisable() {
    // An effect cut short here may never reach its own End. Should one still come later, it finds
    // no effect running and changes nothing.
    effectTime.Abandon();
    // The skills run on the kept skill service; what they touch ends with this scene.
    if (SkillManager::instance.IsAlive()) {
        SkillManager::instance->EndSceneSkills();
    }
}

void GameManager::CacheCameraDefaults() {
    Camera* camera = Camera::Main(GetWorld());
    if (camera == nullptr) {
        return;
    }
    const engine::Transform& transform = camera->GetTransform();
    defaultCamPos = transform.Position();
    defaultCamRot = transform.Rotation();
    defaultCamSizeOrFov = SizeOrFov(*camera);
    camDefaultsInitialized = true;
}

void GameManager::ResetCameraInstant() {
    Camera* camera = Camera::Main(GetWorld());
    if (camera == nullptr) {
        return;
    }
    // When no pose was cached yet, the present one becomes the default, so this first reset leaves
    // the camera where it is.
    if (!camDefaultsInitialized) {
        CacheCameraDefaults();
    }
    camera->GetTransform().SetPositionAndRotation(defaultCamPos, defaultCamRot);
    SetSizeOrFov(*camera, defaultCamSizeOrFov);
}

void GameManager::TimeSlow() { StartRoutine(Cor_TimeSlow()); }

void GameManager::AddGold(engine::Transform& enemyPos, float goldAmount) {
    // The position is passed by value because the routine outlives this call and the enemy may be
    // gone by the time it resumes.
    StartRoutine(Cor_AddGold(enemyPos.Position(), goldAmount));
}

engine::Routine GameManager::Cor_AddGold(engine::Vector3 enemyPos, float goldAmount) {
    for (int i = 0; i < 5; ++i) {
        ObjectPool::SpawnFromPool("Gold", enemyPos);
    }
    co_await engine::WaitSeconds(0.5f);
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(GetTransform().Position(), "골드", engine::Random::Range(1.0f, 1.1f), 1.0f,
                                          nullptr, 128);
    }
    // Halves go to the even neighbour, so 2.5 adds 2 and 3.5 adds 4. The sum stops at the integer
    // limit instead of wrapping.
    gainedGold = engine::MathUtil::SaturatingAdd(gainedGold, engine::MathUtil::RoundHalfEven(goldAmount));
    if (gainedGoldText) {
        gainedGoldText->text = std::to_string(gainedGold);
    }
}

// The pulse comes from the shake alone; nothing follows the wait, which just keeps the routine
// alive for as long as the shake was asked to last.
engine::Routine GameManager::Cor_TimeSlow() {
    if (CameraShake::instance.IsAlive()) {
        CameraShake::instance->Shake(0.1f, 0.1f);
    }
    co_await engine::WaitRealSeconds(0.1f);
}

// The record can only rise, and just for chapters 1 to 3. The change stays in the profile object,
// as nothing is saved here.
void GameManager::RaiseBestStage() const {
    if (!ChapterManager::instance.IsAlive() || !CurrencyManager::instance.IsAlive()) {
        return;
    }
    const int reached = StageManager::instance->currentStage;
    CurrencyManager& profile = *CurrencyManager::instance;
    int* best = nullptr;
    switch (ChapterManager::instance->currentChapter) {
        case Chapter::Chapter1:
            best = &profile.chapter1BestStage;
            break;
        case Chapter::Chapter2:
            best = &profile.chapter2BestStage;
            break;
        case Chapter::Chapter3:
            best = &profile.chapter3BestStage;
            break;
        default:
            return;
    }
    if (reached > *best) {
        *best = reached;
    }
}

void GameManager::StageClearEffect(engine::SceneObject* focus) {
    if (StageManager::instance->isGameOver) {
        return;
    }
    RaiseBestStage();
    // The routine takes the focus as a handle, so it can tell later whether the object still
    // exists.
    StartRoutine(Cor_StageClearEffect(focus));
}

void GameManager::GameOverEffect(engine::SceneObject* focus) {
    if (StageManager::instance->isGameOver) {
        return;
    }
    RaiseBestStage();
    StartRoutine(Cor_GameOverEffect(focus));
}

engine::Routine GameManager::Cor_StageClearEffect(engine::Handle<engine::SceneObject> focus, float slowScale,
                                                  float zoomFactor, float /*zoomInDuration*/, float zoomOutDuration,
                                                  float holdTime, float tiltAngle, bool hitStopOnSnap,
                                                  float hitStopTime) {
    // This is a plain function that hands back the shared effect's routine, not a coroutine
    // itself. The false keeps the stage-clear effect from touching the game-over labels.
    return Cor_CameraEffect({lastEffectVolume, false}, focus, slowScale, zoomFactor, zoomOutDuration, holdTime,
                            tiltAngle, hitStopOnSnap, hitStopTime);
}

engine::Routine GameManager::Cor_GameOverEffect(engine::Handle<engine::SceneObject> focus, float slowScale,
                                                float zoomFactor, float /*zoomInDuration*/, float zoomOutDuration,
                                                float holdTime, float tiltAngle, bool hitStopOnSnap,
                                                float hitStopTime) {
    return Cor_CameraEffect({gameOverVolume, true}, focus, slowScale, zoomFactor, zoomOutDuration, holdTime,
                            tiltAngle, hitStopOnSnap, hitStopTime);
}

// The parameters are taken by value because they must survive the suspensions. With the default
// timings the effect lasts about 0.05 + 2.0 + 0.45 = 2.5 real seconds.
engine::Routine GameManager::Cor_CameraEffect(CameraEffectLook look, engine::Handle<engine::SceneObject> focus,
                                              float slowScale, float zoomFactor, float zoomOutDuration, float holdTime,
                                              float tiltAngle, bool hitStopOnSnap, float hitStopTime) {
    SetActive(look.volume, true);
    isLastEffect = true;
    if (look.fillsGameOverResults) {
        // The panel shows before the counting starts: it shows where the counting starts, not the
        // last game over's results.
        ShowCountStart(gameOverResultStageText.Get(), gameOverResultComboText.Get(), gameOverResultTimeText.Get(),
                       gameOverGoldText.Get());
    }
    engine::Handle<Camera> camera = Camera::Main(GetWorld());
    if (!camera) {
        co_return;
    }
    // Without a living focus the camera snaps to the world origin.
    const engine::Vector3 target = focus ? focus->GetTransform().Position() : engine::Vector3{};

    // Begin has to come first: it remembers the normal fixed step that Slow multiplies.
    effectTime.Begin();
    effectTime.Slow(slowScale);

    engine::Transform& view = camera->GetTransform();
    const engine::Vector3 startPos = view.Position();
    const float startRot = view.Rotation();
    const float startSizeOrFov = SizeOrFov(*camera);

    // The camera keeps its own z, so the snap moves it across the scene but not in depth. At a
    // zoom factor of 0.6, a size of 5 becomes 3.
    view.SetPositionAndRotation({target.x, target.y, startPos.z}, startRot + tiltAngle);
    SetSizeOrFov(*camera, startSizeOrFov * zoomFactor);

    if (hitStopOnSnap) {
        effectTime.HitStop(slowScale);
        if (CameraShake::instance.IsAlive()) {
            CameraShake::instance->Shake(0.1f, 0.1f);
        }
        // Time scale is 0 here, so a wait in scaled time would never end.
        co_await engine::WaitRealSeconds(hitStopTime);
        effectTime.Slow(slowScale);
    }
    co_await engine::WaitRealSeconds(holdTime);

    // The camera may have been destroyed during the waits, and view refers to its transform, so
    // the handle is checked before view is used again, here and on each pass of the loop.
    if (camera) {
        // The ease starts from the pose as it is after the hold, so anything that moved the camera
        // meanwhile causes no jump.
        const engine::Vector3 zoomedPos = view.Position();
        const float zoomedRot = view.Rotation();
        const float zoomedSizeOrFov = SizeOrFov(*camera);
        float t = 0.0f;
        while (t < 1.0f && camera) {
            // The lower bound prevents a division by zero for an instant return. With 0.45 s and
            // frames of 0.015 s, t grows by 1/30, so the ease takes about 30 frames.
            t += Time::UnscaledDeltaTime() / std::max(zoomOutDuration, 0.001f);
            const float e = engine::MathUtil::EaseInOut(t);
            view.SetPositionAndRotation(engine::Vector3::Lerp(zoomedPos, startPos, e),
                                        engine::MathUtil::LerpAngle(zoomedRot, startRot, e));
            SetSizeOrFov(*camera, engine::MathUtil::Lerp(zoomedSizeOrFov, startSizeOrFov, e));
            co_await engine::NextFrame();
        }
    }

    // This stands outside the camera check so that the clock is restored even when the camera died
    // during the effect.
    effectTime.End();
    isLastEffect = false;
    SetActive(look.volume, false);
    // An effect that began inside another took the other's snapped view as its start, so its ease
    // can end away from the resting pose. The cached pose settles that.
    ResetCameraInstant();
    if (look.fillsGameOverResults) {
        ResultText(gameOverResultStageText.Get(), gameOverResultComboText.Get(), gameOverResultTimeText.Get(),
                   gameOverGoldText.Get());
    }
}

void GameManager::AddMainGold() {
    // Only what was gained since the last bank: the panels keep showing the run's whole gain.
    int& held = CurrencyManager::instance->heldGold;
    // With 120 gained and nothing banked, 120 is added; if the gain then grows to 150, the next
    // call adds 30.
    held = engine::MathUtil::SaturatingAdd(held, gainedGold - bankedGold);
    bankedGold = gainedGold;
    SaveManager::instance->SaveCurrentPlayerData();
    engine::Log::Info("돈");
}

void GameManager::AddClearGold() {
    int& held = CurrencyManager::instance->heldGold;
    // No amount is remembered as paid, unlike in AddMainGold, so a call adds the whole reward
    // again.
    held = engine::MathUtil::SaturatingAdd(held, StageManager::instance->ClearGold());
}

void GameManager::TimeScalePause() {
    CameraShake::instance->StopShake(true);
    PerkManager::instance->isPerkPanel = true;
    Time::SetTimeScale(0.0f);
}

void GameManager::TimeScaleContinue() {
    PerkManager::instance->isPerkPanel = false;
    // The scale becomes 1 whatever it was before the pause.
    Time::SetTimeScale(1.0f);
}

void GameManager::GameClear() {
    if (CameraShake::instance.IsAlive()) {
        CameraShake::instance->StopShake(true);
    }
    SetActive(gameClearPanel, true);
    PerkManager::instance->isPerkPanel = true;
    // The counters started below advance on unscaled time, so stopping the game does not stop
    // them.
    Time::SetTimeScale(0.0f);
    ResultText(gameClearResultStageText.Get(), gameClearResultComboText.Get(), gameClearResultTimeText.Get(),
               gameClearGoldTimeText.Get());
    // The reward is only displayed here, at once and without counting; AddClearGold is what adds
    // it to the profile.
    const int clearGold = StageManager::instance->ClearGold();
    if (gameClearClearGoldText) {
        gameClearClearGoldText->text = std::to_string(clearGold);
    }
    CurrencyManager& profile = *CurrencyManager::instance;
    switch (ChapterManager::instance->currentChapter) {
        case Chapter::Chapter1:
            profile.chaper1Clear = true;
            break;
        case Chapter::Chapter2:
            profile.chaper2Clear = true;
            break;
        case Chapter::Chapter3:
            profile.chaper3Clear = true;
            break;
        default:
            break;
    }
}

void GameManager::ResultText(engine::Text* stageText, engine::Text* comboText, engine::Text* timeText,
                             engine::Text* goldText) {
    const int stage = StageManager::instance->currentStage;
    const int combo = ComboManager::instance->currentCombo;
    const float time = timer ? timer->currentTime : 0.0f;
    using engine::MathUtil::Clamp01;
    // Larger results count longer, up to a cap: stage 25 takes 0.3 + 0.5 × 0.5 = 0.55 s, and stage
    // 50 or more takes 0.8 s. In the same way a combo of 150 takes 0.65 s and one of 300 or more
    // takes 1 s.
    StartRoutine(CountUpInt(stage, stageText, 0.3f + 0.5f * Clamp01(static_cast<float>(stage) / 50.0f)));
    StartRoutine(CountUpCombo(combo, comboText, 0.3f + 0.7f * Clamp01(static_cast<float>(combo) / 300.0f)));
    StartRoutine(CountUpTime(time, timeText, 0.8f));
    StartRoutine(CountUpGold(gainedGold, goldText, 0.8f));
}

void GameManager::ShowCountStart(engine::Text* stageText, engine::Text* comboText, engine::Text* timeText,
                                 engine::Text* goldText) {
    using Form = std::string (*)(float value);
    // The forms are the same ones the counters use, so the text does not change shape when
    // counting begins.
    const std::pair<engine::Text*, Form> labels[] = {
        {stageText, WholeNumber}, {comboText, ComboText}, {timeText, TimeText}, {goldText, WholeNumber}};
    for (const auto& [label, form] : labels) {
        if (label != nullptr) {
            label->text = form(0.0f);
        }
    }
}

void GameManager::UpdateTimeText(float t, engine::Text* timeText) {
    if (timeText != nullptr) {
        timeText->text = TimeText(t);
    }
}

// The label is held by handle and checked before each write, so a panel destroyed midway does not
// break the count. The duration divides the frame time and must be above zero.
engine::Routine GameManager::CountUp(engine::Handle<engine::Text> text, float target, float duration,
                                     std::string (*form)(float value)) {
    float t = 0.0f;
    while (t < 1.0f) {
        t += Time::UnscaledDeltaTime() / duration;
        if (text) {
            // The last step can carry t past 1, and the clamp keeps the shown value from
            // overshooting the target. A combo of 40 shows 20 at t = 0.5.
            text->text = form(target * engine::MathUtil::Clamp01(t));
        }
        co_await engine::NextFrame();
    }
    if (text) {
        text->text = form(target);
    }
}

engine::Routine GameManager::CountUpInt(int target, engine::Handle<engine::Text> text, float duration) {
    return CountUp(text, static_cast<float>(target), duration, WholeNumber);
}

engine::Routine GameManager::CountUpCombo(int target, engine::Handle<engine::Text> text, float duration) {
    return CountUp(text, static_cast<float>(target), duration, ComboText);
}

engine::Routine GameManager::CountUpTime(float targetTime, engine::Handle<engine::Text> text, float duration) {
    return CountUp(text, targetTime, duration, TimeText);
}

engine::Routine GameManager::CountUpGold(int targetGold, engine::Handle<engine::Text> text, float duration) {
    // A float holds whole numbers exactly up to 16,777,216, so up to there the label ends on the
    // exact amount.
    return CountUp(text, static_cast<float>(targetGold), duration, WholeNumber);
}

void GameManager::RoadScene(const std::string& sceneName) { GetWorld().LoadScene(sceneName); }

}  // namespace game
