#pragma once

// Seam with combat: enemies and the swipe may call OnEnemyDied, EnemyAliveUIUpdate,
// GameOver, CurrentStageRecord, read currentStage, isInfinityMode, attackableEnemyCount and
// totalEnemyCount, read aliveEnemies (Multislash) and append the enemies they spawn to it; the
// boss spawns through enemyFactory; nothing else of the run.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/combat/EnemyType.h"
#include "game/flow/EditorStageData.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class Enemy;
class EnemyFactory;
struct StageData;

/// The stage controller of the in-game scene: loads the current chapter's stages from stage
/// files, spawns their enemies through the factory, keeps the list of enemies still alive,
/// detects a cleared stage at the end of the frame of the last death report and moves on, hands
/// the chapter to the boss after the fifteenth clear, drives the danger line, counts the
/// attackable enemies, and runs the game-over panel and the resurrection.
class StageManager : public engine::Component {
public:
    /// The scene's stage controller; the last one created wins and stays readable after its scene.
    static engine::StrongHandle<StageManager> instance;

    engine::Handle<EnemyFactory> enemyFactory;
    /// The stage lists of Chapter1, Chapter2, Chapter3 and GoldDungeon; entry i is stage i + 1.
    std::vector<EditorStageData> stageData;
    std::vector<EditorStageData> stage2Data;
    std::vector<EditorStageData> stage3Data;
    std::vector<EditorStageData> goldDungeonData;
    engine::Handle<engine::SceneObject> chapter1Background;
    engine::Handle<engine::SceneObject> chapter2Background;
    engine::Handle<engine::SceneObject> chapter3Background;
    engine::Handle<engine::SceneObject> goldDungeonBackground;
    engine::Handle<engine::SceneObject> infinityBackground;
    int chapter1ClearGold = 0;
    int chapter2ClearGold = 0;
    int chapter3ClearGold = 0;
    /// Zero-based index of the stage in play; after each clear, the stages cleared this run.
    int currentStage = 0;
    /// Set once this controller starts Infinity Mode; only such a run raises the saved top stage.
    bool ranInfinityMode = false;
    /// Switched off and on after each clear, off for good when the boss arrives.
    engine::Handle<engine::SceneObject> monkey;
    /// The stage's enemies not yet reported dead, in spawn order; spawners append their children.
    std::vector<engine::Handle<Enemy>> aliveEnemies;
    bool isGameOver = false;
    /// Enemies in the list that exist, are active and attackable; recounted every frame.
    int attackableEnemyCount = 0;
    /// Enemies spawned for the stage in play: the divisor of its EXP and gold.
    int totalEnemyCount = 0;

    // Infinity Mode: no stage list; one random kind at a random point every interval of scaled
    // time while fewer than the limit are alive, and one stage step per so many reported deaths.
    // `currentStage` is then the stage number itself, from 1.
    std::vector<engine::Handle<engine::SceneObject>> infinitySpawnPoints;
    /// A kind listed twice is drawn twice as often.
    std::vector<EnemyType> infinitySpawnTypes;
    float infinitySpawnInterval = 2.0f;
    int infinityMaxAliveEnemies = 50;
    int infinityKillPerStage = 15;

    /// Scene wiring of the private designer-set references.
    void SetLabels(engine::Text* stage, engine::Text* aliveEnemies);
    void SetGameOverPanel(engine::SceneObject* panel);
    void SetBoss(engine::SceneObject* bossObject);
    void SetDangerLine(engine::SceneObject* line);

    void OnCreate() override;
    /// Captures the danger line, then loads the current stage, or the stage editor's play-test
    /// file when "EditorPlayMode" asks for one; a scene about to be reloaded leaves that request
    /// for the next scene's controller.
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The current chapter is InfinityMode.
    bool isInfinityMode() const;
    /// The stage list of the current chapter (Chapter1 without a chapter holder); null in
    /// Infinity Mode.
    const std::vector<EditorStageData>* CurrentStageList() const;
    /// The entry at `currentStage` of the current list; null in Infinity Mode or past the list.
    const EditorStageData* CurrentStageRecord() const;

    /// Loads stage `index` of the current chapter: the file "Stages/" + its `stagepath`; the
    /// enemies of the previous stage still alive are destroyed. Failures are logged with the
    /// file and the reason and leave the run as it was; entries that cannot be spawned are left
    /// out with an error naming their index. A stage that leaves the alive list empty (a missing
    /// or broken file, no entries, only unknown kinds) is cleared at the end of the frame, as
    /// after a last death, so the run goes on. In Infinity Mode starts the spawn loop instead.
    void LoadStage(int index);
    /// Loads the stage file "Stages/" + `fileName` without regard to chapters (the play-test).
    void LoadStageFromFile(const std::string& fileName);
    /// An enemy's death report: removes it from the alive list; an empty list is checked again
    /// at the end of the frame and, still empty, clears the stage.
    void OnEnemyDied(Enemy& enemy);
    /// Writes the number of alive-list entries into the alive-count label.
    void EnemyAliveUIUpdate();
    /// The nearest existing, active, attackable enemy strictly closer than `maxDistance`; the
    /// first of equally near ones wins; null when none qualifies.
    Enemy* GetNearestEnemy(engine::Vector3 from, float maxDistance) const;
    /// Game over: sets `isGameOver` at once; 2 s of real time later shows the panel, stops the
    /// shake, sets the pause flag and stops time, unless a resurrection came in between.
    engine::Routine Cor_GameOver();
    /// Starts `Cor_GameOver` on this controller; every ground contact starts one.
    void GameOver();
    /// Continues the run after a game over: hides the panel, resumes time, kills every
    /// attackable non-boss enemy with hit points left, resets the camera and clears
    /// `isGameOver`. Game-over routines still waiting end without effect, however they were
    /// started, so a contact from before the resurrection never shows the panel again.
    void Resurrection();
    /// Shows the current chapter's background only.
    void SetBackgroundByChapter();
    /// The clear reward of chapters 1 to 3 (showing that chapter's background); 0 otherwise.
    int ClearGold();

private:
    void UpdateAttackableEnemyCount();
    void UpdateDangerLineAlpha();
    void ResetDangerLine();
    /// Steps 6 to 8 of a load: the old enemies go, the file's enemies spawn at y + 5.
    void SpawnStage(const StageData& stage);
    void DestroyAliveEnemies();
    /// Starts the end-of-frame clear check when the alive list is empty after a load.
    void ClearIfNothingIsLeft();
    engine::Routine Cor_CheckStageClearDelayed(engine::Handle<Enemy> lastEnemy);
    engine::Routine Cor_OnStageCleared(engine::Handle<Enemy> lastEnemy);
    engine::Routine Cor_OnStageCleared();
    void OnStageCleared();
    void SetStageText();

    void StartInfinityMode();
    /// Forever: one spawn attempt, then the interval of scaled time.
    engine::Routine CR_InfinitySpawnLoop();
    void TrySpawnInfinityEnemy();
    void OnInfinityEnemyDied(Enemy& enemy);
    void InfinityStageClear();

    engine::Handle<engine::Text> stageText;
    engine::Handle<engine::Text> aliveEnemiesText;
    engine::Handle<engine::SceneObject> gameOverPanel;
    engine::Handle<engine::SceneObject> boss;
    engine::Handle<engine::SceneObject> dangerLine;
    engine::Handle<engine::SpriteRenderer> dangerLineRenderer;
    float dangerLineBaseAlpha = 1.0f;
    engine::Vector3 dangerLineBaseScale = engine::Vector3::One();
    /// Resurrections so far; a game-over routine that waited across one shows nothing.
    int resurrectionCount = 0;
    int infinityKillCount = 0;
    /// Set only while a stage step is made; deaths reported meanwhile are not counted.
    bool infinityStageClearing = false;
    engine::RoutineHandle infinitySpawnCR;
};

}  // namespace game
