#pragma once

// Seam with combat: enemies and the swipe may call AddGold, GameOverEffect and TimeSlow and
// read electricChain and isLastEffect; the boss may call StageClearEffect and GameClear;
// nothing else of the run.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/flow/EffectTime.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ElectricChain;
class SimpleTimer;

/// The run component of the in-game scene: the stage-clear and game-over camera effects (slow
/// motion, a snap onto the focus with a tilt and a zoom, a hit stop, a hold, an eased return),
/// the best-stage update that comes with them, the shake pulse on every kill, the cached camera
/// pose, the game-clear panel and scene loads for the panels' buttons.
class GameManager : public engine::Component {
public:
    /// The scene's run component; the last one created wins and is never cleared.
    static engine::StrongHandle<GameManager> instance;

    /// The run timer whose time the results show.
    engine::Handle<SimpleTimer> timer;
    /// The in-run EXP bar, where EXP orbs fly to.
    engine::Handle<engine::SceneObject> expSlider;
    /// Shown while the stage-clear effect runs.
    engine::Handle<engine::SceneObject> lastEffectVolume;
    /// True while a stage-clear or game-over effect runs; swipe input is blocked meanwhile.
    bool isLastEffect = false;
    /// Shown while the game-over effect runs.
    engine::Handle<engine::SceneObject> gameOverVolume;
    engine::Handle<engine::Text> gameOverResultStageText;
    engine::Handle<engine::Text> gameOverResultComboText;
    engine::Handle<engine::Text> gameOverResultTimeText;
    engine::Handle<engine::Text> gameOverGoldText;
    engine::Handle<engine::SceneObject> gameClearPanel;
    engine::Handle<engine::Text> gameClearResultStageText;
    engine::Handle<engine::Text> gameClearResultComboText;
    engine::Handle<engine::Text> gameClearResultTimeText;
    engine::Handle<engine::Text> gameClearGoldTimeText;
    engine::Handle<engine::Text> gameClearClearGoldText;
    /// Gold gained in this run, not yet banked.
    int gainedGold = 0;
    engine::Handle<engine::Text> gainedGoldText;
    /// Where the coin pickups fly to.
    engine::Handle<engine::SceneObject> goldUIPos;
    /// Scene objects switched by the skills.
    engine::Handle<engine::SceneObject> clock;
    engine::Handle<engine::SceneObject> skillEffect;
    engine::Handle<engine::SceneObject> blackHole;
    /// The lightning chain every landed swipe hit calls.
    engine::Handle<ElectricChain> electricChain;

    /// Sets `instance`, a target frame rate of 60 and time scale 1, and caches the camera pose.
    void OnCreate() override;
    /// Leaving mid-effect puts the time scale and fixed step back as the first effect found them,
    /// and ends the skills still running.
    void OnDisable() override;

    /// A short shake pulse for a kill; the time scale is not touched.
    void TimeSlow();
    /// A dying enemy's gold: five coins fly from `enemyPos` at once; 0.5 s of scaled time later
    /// the gold sound plays and `goldAmount`, rounded half to even, is added to `gainedGold`.
    void AddGold(engine::Transform& enemyPos, float goldAmount);
    /// The boss's clear: raises the chapter's best stage and starts the clear effect; nothing
    /// while `StageManager::instance->isGameOver` is set.
    void StageClearEffect(engine::SceneObject* focus);
    /// A ground contact: raises the chapter's best stage and starts the game-over effect;
    /// nothing while `StageManager::instance->isGameOver` is set.
    void GameOverEffect(engine::SceneObject* focus);
    /// The camera effects. `zoomInDuration` is ignored (the snap is instant); `zoomOutDuration`,
    /// `holdTime` and `hitStopTime` are real seconds; `tiltAngle` is degrees. About
    /// hitStopTime + holdTime + zoomOutDuration of real time; game time runs at `slowScale`.
    /// The defaults are the look every caller in the game gives both effects.
    engine::Routine Cor_StageClearEffect(engine::Handle<engine::SceneObject> focus, float slowScale = 0.2f,
                                         float zoomFactor = 0.6f, float zoomInDuration = 0.0f,
                                         float zoomOutDuration = 0.45f, float holdTime = 2.0f, float tiltAngle = 12.0f,
                                         bool hitStopOnSnap = true, float hitStopTime = 0.05f);
    engine::Routine Cor_GameOverEffect(engine::Handle<engine::SceneObject> focus, float slowScale = 0.2f,
                                       float zoomFactor = 0.6f, float zoomInDuration = 0.0f,
                                       float zoomOutDuration = 0.45f, float holdTime = 2.0f, float tiltAngle = 12.0f,
                                       bool hitStopOnSnap = true, float hitStopTime = 0.05f);
    /// Puts the main camera back to the cached pose (caching it first when never cached).
    void ResetCameraInstant();

    /// Banks into the profile the gold gained since the last bank, and saves. `gainedGold` keeps
    /// the run's whole gain for the panels; a second press with nothing new gained adds nothing.
    void AddMainGold();
    /// Adds the chapter's clear reward (0 outside chapters 1 to 3) to the profile, unsaved.
    void AddClearGold();
    /// The pause button: stops a camera shake (snapping back), sets the pause flag, time scale 0.
    void TimeScalePause();
    /// Clears the pause flag, time scale 1.
    void TimeScaleContinue();
    /// Ends a chapter: stops a camera shake (snapping back) so the camera rests behind the panel,
    /// shows the game-clear panel, pauses, counts up the results and sets the chapter's clear
    /// flag (saved with the next save).
    void GameClear();
    /// Counts the four result labels up from 0 on real time, so they run while time stands: the
    /// stage, "COMBO " and the combo, "TIME mm:ss" of the run timer, and the gold gained.
    void ResultText(engine::Text* stageText, engine::Text* comboText, engine::Text* timeText, engine::Text* goldText);
    /// Writes "TIME mm:ss" of the whole seconds of `t` into `timeText`; nothing without a label.
    void UpdateTimeText(float t, engine::Text* timeText);
    /// Loads the scene of that name (a button's wiring).
    void RoadScene(const std::string& sceneName);

private:
    struct CameraEffectLook {
        engine::Handle<engine::SceneObject> volume;
        bool fillsGameOverResults;
    };

    /// Writes what the four result labels show when their counting starts (0, "COMBO 0", ...).
    void ShowCountStart(engine::Text* stageText, engine::Text* comboText, engine::Text* timeText,
                        engine::Text* goldText);
    engine::Routine Cor_TimeSlow();
    engine::Routine Cor_AddGold(engine::Vector3 enemyPos, float goldAmount);
    /// Counts `text` up from 0 to `target` over `duration` real seconds, showing `form` of the value.
    engine::Routine CountUp(engine::Handle<engine::Text> text, float target, float duration,
                            std::string (*form)(float value));
    engine::Routine CountUpInt(int target, engine::Handle<engine::Text> text, float duration);
    engine::Routine CountUpCombo(int target, engine::Handle<engine::Text> text, float duration);
    engine::Routine CountUpTime(float targetTime, engine::Handle<engine::Text> text, float duration);
    engine::Routine CountUpGold(int targetGold, engine::Handle<engine::Text> text, float duration);
    void CacheCameraDefaults();
    void RaiseBestStage() const;
    engine::Routine Cor_CameraEffect(CameraEffectLook look, engine::Handle<engine::SceneObject> focus, float slowScale,
                                     float zoomFactor, float zoomOutDuration, float holdTime, float tiltAngle,
                                     bool hitStopOnSnap, float hitStopTime);

    engine::Vector3 defaultCamPos;
    float defaultCamRot = 0.0f;
    float defaultCamSizeOrFov = 0.0f;
    bool camDefaultsInitialized = false;
    /// The part of `gainedGold` already in the profile.
    int bankedGold = 0;
    EffectTime effectTime;
};

}  // namespace game
