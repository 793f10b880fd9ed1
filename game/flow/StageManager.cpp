/*
 * Runs the stages of a chapter: loads a stage file, spawns its enemies, waits for their deaths and
 * moves on to the next stage or the boss. Infinity mode takes another path, where a timed loop
 * spawns enemies and kills are counted instead. The list of living enemies drives both: spawning
 * fills it, reported deaths erase from it, and an empty list starts the clear sequence of a normal
 * stage. Each frame also refreshes the attackable count and the danger line's glow, and game over
 * and resurrection freeze and resume time.
 */
#include "game/flow/StageManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/FileServices.h"
#include "engine/io/JsonError.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/combat/CameraShake.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyFactory.h"
#include "game/combat/PerkManager.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageData.h"
#include "game/flow/StageFile.h"
#include "game/services/AudioManager.h"

namespace game {

using engine::Log;
using engine::MathUtil::Clamp01;

engine::StrongHandle<StageManager> StageManager::instance;

namespace {

// Compared with the index after it has been raised, so clearing index 14 brings the boss in place
// of a stage file.
constexpr int BossStage = 15;

// Without a living chapter manager the game plays as Chapter 1.
Chapter CurrentChapter() {
    return ChapterManager::instance.IsAlive() ? ChapterManager::instance->currentChapter : Chapter::Chapter1;
}

// An empty or dead handle is ignored, so scene objects that are not set need no check at the call.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// The stage file's record, or none when the text does not parse as one; entries that cannot be
/// spawned are left out with an error line each, and a file that fails as a whole is logged.
std::optional<StageData> ParseStage(const std::string& path, const std::string& text) {
    try {
        StageFile::Contents contents = StageFile::Read(text);
        for (const std::string& skipped : contents.skipped) {
            Log::Error("StageData 항목 건너뜀: " + path + " (" + skipped + ")");
        }
        // A member of a local is not moved implicitly on return; without the move the enemy list
        // would be copied.
        return std::move(contents.stage);
    } catch (const engine::JsonError& error) {
        Log::Error("StageData 파싱 실패: " + path + " (" + error.what() + ")");
        return std::nullopt;
    }
}

}  // namespace

void StageManager::SetLabels(engine::Text* stage, engine::Text* alive) {
    stageText = stage;
    aliveEnemiesText = alive;
}

void StageManager::SetGameOverPanel(engine::SceneObject* panel) { gameOverPanel = panel; }

void StageManager::SetBoss(engine::SceneObject* bossObject) { boss = bossObject; }

// Must be set before the first frame, when the renderer and the resting alpha and scale are read
// from it.
void StageManager::SetDangerLine(engine::SceneObject* line) { dangerLine = line; }

void StageManager::OnCreate() { instance = this; }

// Records the danger line's resting look before any frame changes it, since the glow and its
// fading are measured from those values. Then starts either the current stage or a play-test
// requested by the stage editor.
void StageManager::OnFirstFrame() {
    if (dangerLine) {
        dangerLineRenderer = dangerLine->GetComponent<engine::SpriteRenderer>();
        if (dangerLineRenderer) {
            dangerLineBaseAlpha = dangerLineRenderer->color.a;
        }
        dangerLineBaseScale = dangerLine->GetTransform().LocalScale();
    }

    engine::Preferences& preferences = engine::FileServices::In(GetWorld()).Prefs();
    if (preferences.GetInt("EditorPlayMode", 0) != 1) {
        LoadStage(currentStage);
        return;
    }
    // A scene about to be reloaded (a new profile's redirect) leaves the play-test request to
    // the stage controller of the scene that follows.
    if (GetWorld().IsSceneLoadPending()) {
        return;
    }
    const std::string testStage = preferences.GetString("TestStageFile", "");
    if (!testStage.empty()) {
        Log::Info("[EDITOR PLAY MODE] 테스트 스테이지 로드: " + testStage);
        LoadStageFromFile(testStage);
    }
    // The request is used up here, so the next start of this scene plays the normal stages again.
    preferences.SetInt("EditorPlayMode", 0);
    preferences.Save();
}

void StageManager::OnFrame() {
    UpdateAttackableEnemyCount();
    UpdateDangerLineAlpha();
}

bool StageManager::isInfinityMode() const { return CurrentChapter() == Chapter::InfinityMode; }

// Infinity mode has no list and gives null, so callers must test the result or rule that mode out
// first.
const std::vector<EditorStageData>* StageManager::CurrentStageList() const {
    switch (CurrentChapter()) {
        case Chapter::Chapter1:
            return &stageData;
        case Chapter::Chapter2:
            return &stage2Data;
        case Chapter::Chapter3:
            return &stage3Data;
        case Chapter::GoldDungeon:
            return &goldDungeonData;
        default:
            return nullptr;
    }
}

// Null when the chapter has no list or the index is outside it. The pointer leads into the list
// itself and is good only while that list is not changed.
const EditorStageData* StageManager::CurrentStageRecord() const {
    const std::vector<EditorStageData>* list = CurrentStageList();
    if (list == nullptr || currentStage < 0 || currentStage >= static_cast<int>(list->size())) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(currentStage)];
}

// Stage files are looked up by `index`, which both callers take from `currentStage`. An index past
// the end only logs that all stages are cleared. When a file is missing or cannot be parsed and no
// enemy is alive, the clear sequence runs anyway and carries the run on to the next stage.
void StageManager::LoadStage(int index) {
    SetBackgroundByChapter();
    // Has to return before the list is dereferenced below, because this mode has none.
    if (isInfinityMode()) {
        StartInfinityMode();
        return;
    }
    const std::vector<EditorStageData>& list = *CurrentStageList();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Info("모든 스테이지 클리어");
        return;
    }
    const std::string path = "Stages/" + list[static_cast<std::size_t>(index)].stagepath;
    const std::optional<std::string> text = engine::FileServices::In(GetWorld()).GetResources().LoadText(path);
    if (!text) {
        Log::Error("스테이지 파일을 찾을 수 없습니다: " + path);
        ClearIfNothingIsLeft();
        return;
    }
    const std::optional<StageData> stage = ParseStage(path, *text);
    if (!stage) {
        ClearIfNothingIsLeft();
        return;
    }
    SpawnStage(*stage);
    Log::Info("[" + EnumName(CurrentChapter()) + "] " + std::to_string(index + 1) + " 스테이지 시작 (" +
              std::to_string(totalEnemyCount) + "마리 생성됨)");
    EnemyAliveUIUpdate();
    // A file that parses but yields no enemy, for instance because its entries were all skipped,
    // is cleared at once.
    ClearIfNothingIsLeft();
}

void StageManager::ClearIfNothingIsLeft() {
    // No death would ever be reported, and the run would wait for ever.
    if (aliveEnemies.empty()) {
        // The empty handle means there is no last enemy, so the clear effect gets a null focus.
        StartRoutine(Cor_CheckStageClearDelayed({}));
    }
}

// Loads a play-test stage by its file name instead of the chapter's list. If the file is missing
// or does not parse, it returns before spawning, and the enemies already present stay.
void StageManager::LoadStageFromFile(const std::string& fileName) {
    const std::string path = "Stages/" + fileName;
    const std::optional<std::string> text = engine::FileServices::In(GetWorld()).GetResources().LoadText(path);
    if (!text) {
        Log::Error("테스트 스테이지 파일 없음: " + path);
        return;
    }
    const std::optional<StageData> stage = ParseStage(path, *text);
    if (!stage) {
        return;
    }
    SpawnStage(*stage);
    EnemyAliveUIUpdate();
    Log::Info("테스트 스테이지 로드 완료");
}

void StageManager::SpawnStage(const StageData& stage) {
    DestroyAliveEnemies();
    for (const EnemyData& entry : stage.enemies) {
        // Stage files hold positions around the field's centre, and spawning raises them by 5
        // units: an entry at (1, 3) appears at (1, 8).
        const engine::Vector3 position{entry.position.x + 0.0f, entry.position.y + 5.0f, 0.0f};
        if (Enemy* enemy = enemyFactory->CreateEnemy(entry.enemyType, position, 0.0f)) {
            aliveEnemies.emplace_back(enemy);
        }
    }
    // Counts the enemies really created; an entry for which the factory returned null is not
    // included.
    totalEnemyCount = static_cast<int>(aliveEnemies.size());
}

void StageManager::DestroyAliveEnemies() {
    for (const engine::Handle<Enemy>& entry : aliveEnemies) {
        if (entry) {
            GetWorld().Destroy(entry->GetObject());
        }
    }
    aliveEnemies.clear();
}

// The enemy is erased before the list is tested, so the last death finds it empty. An enemy that
// is not in the list is tolerated.
void StageManager::OnEnemyDied(Enemy& enemy) {
    const auto found = std::find_if(aliveEnemies.begin(), aliveEnemies.end(),
                                    [&](const engine::Handle<Enemy>& entry) { return entry.Get() == &enemy; });
    if (found != aliveEnemies.end()) {
        aliveEnemies.erase(found);
    }
    if (isInfinityMode()) {
        OnInfinityEnemyDied(enemy);
        return;
    }
    if (aliveEnemies.empty()) {
        StartRoutine(Cor_CheckStageClearDelayed(&enemy));
    }
}

// Waits for the end of the frame and looks again, because a dying enemy may add children in that
// same frame: if the last one leaves two behind, the list holds 2 and the stage goes on. The enemy
// is passed as a handle, since it may be destroyed while the routine waits.
engine::Routine StageManager::Cor_CheckStageClearDelayed(engine::Handle<Enemy> lastEnemy) {
    co_await engine::EndOfFrame();
    if (!aliveEnemies.empty()) {
        co_return;
    }
    if (AudioManager::instance.IsAlive()) {
        const engine::Vector3 here = GetTransform().Position();
        AudioManager::instance->PlaySound(here, "클리어", engine::Random::Range(1.0f, 1.1f), 1.0f, nullptr, 128);
        AudioManager::instance->PlaySound(here, "클리어2", engine::Random::Range(1.0f, 1.1f), 1.0f, nullptr, 128);
    }
    co_await Cor_OnStageCleared(lastEnemy);
}

engine::Routine StageManager::Cor_OnStageCleared(engine::Handle<Enemy> lastEnemy) {
    if (GameManager::instance.IsAlive()) {
        // Tested only now, after the wait; an enemy destroyed meanwhile gives a null focus instead
        // of a dangling reference.
        engine::SceneObject* focus = lastEnemy ? &lastEnemy->GetObject() : nullptr;
        // Awaited, so the next stage is not prepared until the effect has finished.
        co_await GameManager::instance->Cor_StageClearEffect(focus);
    }
    OnStageCleared();
}

void StageManager::OnStageCleared() { StartRoutine(Cor_OnStageCleared()); }

// Advances the run by one stage. Clearing index 0 logs stage 1, raises the index to 1 and, after a
// short wait, loads the second entry of the list. The boss test comes first, so at index 15 the
// boss appears even if the list is longer.
engine::Routine StageManager::Cor_OnStageCleared() {
    Log::Info(std::to_string(currentStage + 1) + " 스테이지 클리어");
    currentStage = engine::MathUtil::SaturatingAdd(currentStage, 1);
    SetStageText();
    if (currentStage >= BossStage) {
        SetActive(boss, true);
        SetActive(monkey, false);
        co_return;
    }
    SetActive(monkey, false);
    // Switched off and on again so that an object already active goes through being enabled once
    // more.
    SetActive(monkey, true);
    co_await engine::WaitSeconds(0.6f);
    const std::vector<EditorStageData>* list = CurrentStageList();
    if (list != nullptr && currentStage < static_cast<int>(list->size())) {
        LoadStage(currentStage);
    } else {
        Log::Info("모든 스테이지 클리어 완료");
    }
}

void StageManager::SetStageText() {
    if (stageText) {
        stageText->text = "STAGE" + std::to_string(currentStage);
    }
}

void StageManager::EnemyAliveUIUpdate() {
    if (aliveEnemiesText) {
        aliveEnemiesText->text = std::to_string(aliveEnemies.size());
    }
}

void StageManager::UpdateAttackableEnemyCount() {
    attackableEnemyCount = static_cast<int>(std::count_if(
        aliveEnemies.begin(), aliveEnemies.end(),
        [](const engine::Handle<Enemy>& entry) { return Enemy::IsInPlay(entry) && entry->isAttackable; }));
}

// Works with squared distances to avoid a root: with `maxDistance` 5, an enemy 3 away gives 9 <
// 25. The test is strict, so an enemy exactly at the limit is not found, and of two equally near
// the earlier in the list wins. Null when none qualifies.
Enemy* StageManager::GetNearestEnemy(engine::Vector3 from, float maxDistance) const {
    Enemy* nearest = nullptr;
    float best = maxDistance * maxDistance;
    for (const engine::Handle<Enemy>& entry : aliveEnemies) {
        if (!Enemy::IsInPlay(entry) || !entry->isAttackable) {
            continue;
        }
        const float distance = (entry->GetTransform().Position() - from).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = entry.Get();
        }
    }
    return nearest;
}

// Brightens and enlarges the danger line as the vertically nearest enemy closes in. That enemy's
// reach is 7 times its fall speed, so a faster one is announced from farther away. With fall speed
// 0.5 the reach is 3.5; at distance 1.75 the closeness is 0.5 and its cube 0.125, so the line aims
// an eighth of the way to full alpha and at 1.025 times its size.
void StageManager::UpdateDangerLineAlpha() {
    if (!dangerLineRenderer) {
        return;
    }
    if (aliveEnemies.empty()) {
        ResetDangerLine();
        return;
    }
    const float lineY = dangerLine->GetTransform().Position().y;
    Enemy* candidate = nullptr;
    float nearest = 0.0f;
    for (const engine::Handle<Enemy>& entry : aliveEnemies) {
        if (!Enemy::IsInPlay(entry)) {
            continue;
        }
        const float d = std::fabs(entry->GetTransform().Position().y - lineY);
        if (candidate == nullptr || d < nearest) {
            candidate = entry.Get();
            nearest = d;
        }
    }
    // Also catches a negative fall speed, as a distance is never below zero; past this point the
    // reach is zero or more.
    if (candidate == nullptr || nearest > 7.0f * candidate->fallSpeed) {
        ResetDangerLine();
        return;
    }
    // A still enemy (fall speed 0) exactly on the line would make 0 / 0; it is as close as can be.
    const float reach = 7.0f * candidate->fallSpeed;
    const float closeness = reach > 0.0f ? 1.0f - nearest / reach : 1.0f;
    const float k = Clamp01(closeness * closeness * closeness);
    const float dt = engine::Time::DeltaTime();
    engine::Color& color = dangerLineRenderer->color;
    const float alphaTarget = dangerLineBaseAlpha + k * (1.0f - dangerLineBaseAlpha);
    // Covers a share of the remaining gap each frame, 0.1 of it at 0.02 s. The clamp makes a long
    // frame land on the target instead of overshooting.
    color.a += (alphaTarget - color.a) * Clamp01(dt * 5.0f);
    // 1.2f - 1.0f in single precision, not 0.2.
    const engine::Vector3 scaleTarget = dangerLineBaseScale * (1.0f + 0.20000005f * k);
    engine::Transform& line = dangerLine->GetTransform();
    line.SetLocalScale(engine::Vector3::LerpUnclamped(line.LocalScale(), scaleTarget, Clamp01(dt * 6.0f)));
}

// Eases the line back to its resting look instead of snapping, at 0.08 of the gap in a 0.02 s
// frame. The renderer is used unchecked, so the caller must have tested it.
void StageManager::ResetDangerLine() {
    const float factor = Clamp01(engine::Time::DeltaTime() * 4.0f);
    engine::Color& color = dangerLineRenderer->color;
    color.a += (dangerLineBaseAlpha - color.a) * factor;
    engine::Transform& line = dangerLine->GetTransform();
    line.SetLocalScale(engine::Vector3::LerpUnclamped(line.LocalScale(), dangerLineBaseScale, factor));
}

engine::Routine StageManager::Cor_GameOver() {
    isGameOver = true;
    // Remembered before the wait: if Resurrection raises the count from 0 to 1 in those two
    // seconds, the values differ and the panel stays closed.
    const int startedBefore = resurrectionCount;
    // Real seconds, so the panel still comes when game time is slowed or stopped.
    co_await engine::WaitRealSeconds(2.0f);
    if (resurrectionCount != startedBefore) {
        co_return;  // the run was resurrected while this contact's panel was still waiting
    }
    SetActive(gameOverPanel, true);
    CameraShake::instance->StopShake(true);
    PerkManager::instance->isPerkPanel = true;
    engine::Time::SetTimeScale(0.0f);
}

void StageManager::GameOver() { StartRoutine(Cor_GameOver()); }

// Undoes a game over: raises the count first so that a waiting Cor_GameOver gives up, closes the
// panel, restarts time and kills the ordinary enemies in play. Bosses, enemies without health and
// those not yet attackable are left alone.
void StageManager::Resurrection() {
    ++resurrectionCount;
    SetActive(gameOverPanel, false);
    PerkManager::instance->isPerkPanel = false;
    engine::Time::SetTimeScale(1.0f);
    // A dying kind may add its children to the list at once; the sweep covers those alive now.
    const std::vector<engine::Handle<Enemy>> swept = aliveEnemies;
    for (const engine::Handle<Enemy>& entry : swept) {
        // Tested on each turn rather than once beforehand, as an earlier death in the sweep may
        // have changed a later enemy.
        if (!Enemy::IsInPlay(entry) || entry->isBoss || entry->currentHP <= 0.0f || !entry->isAttackable) {
            continue;
        }
        entry->fallSpeed = 0.0f;
        entry->OnDie();
    }
    GameManager::instance->ResetCameraInstant();
    isGameOver = false;
}

// Hides the chapter backgrounds before showing one, so a change of chapter does not leave the
// previous one visible.
void StageManager::SetBackgroundByChapter() {
    SetActive(chapter1Background, false);
    SetActive(chapter2Background, false);
    SetActive(chapter3Background, false);
    SetActive(goldDungeonBackground, false);
    if (!ChapterManager::instance.IsAlive()) {
        return;
    }
    switch (ChapterManager::instance->currentChapter) {
        case Chapter::Chapter1:
            SetActive(chapter1Background, true);
            break;
        case Chapter::Chapter2:
            SetActive(chapter2Background, true);
            break;
        case Chapter::Chapter3:
            SetActive(chapter3Background, true);
            break;
        case Chapter::GoldDungeon:
            SetActive(goldDungeonBackground, true);
            break;
        case Chapter::InfinityMode:
            SetActive(infinityBackground, true);
            break;
    }
}

int StageManager::ClearGold() {
    switch (CurrentChapter()) {
        case Chapter::Chapter1:
            SetActive(chapter1Background, true);
            return chapter1ClearGold;
        case Chapter::Chapter2:
            SetActive(chapter2Background, true);
            return chapter2ClearGold;
        case Chapter::Chapter3:
            SetActive(chapter3Background, true);
            return chapter3ClearGold;
        // The Gold Dungeon and infinity mode have no clear gold here.
        default:
            return 0;
    }
}

// Starts infinity mode afresh: the living enemies are removed and the kill count returns to 0,
// while a stage number above 0 is kept.
void StageManager::StartInfinityMode() {
    Log::Info("=== Infinity Mode 시작 ===");
    ranInfinityMode = true;
    DestroyAliveEnemies();
    infinityKillCount = 0;
    infinityStageClearing = false;
    if (currentStage <= 0) {
        currentStage = 1;
    }
    if (stageText) {
        stageText->text = "STAGE" + std::to_string(currentStage);
    }
    // Stopping the old loop first keeps a second start from leaving two loops spawning side by
    // side.
    StopRoutine(infinitySpawnCR);
    infinitySpawnCR = StartRoutine(CR_InfinitySpawnLoop());
}

// Spawns at once and then after each interval. It has no end of its own and runs until its routine
// is stopped; the interval is read anew on each turn, so a change takes effect with the next wait.
engine::Routine StageManager::CR_InfinitySpawnLoop() {
    while (true) {
        TrySpawnInfinityEnemy();
        co_await engine::WaitSeconds(infinitySpawnInterval);
    }
}

// Makes at most one enemy per call, at a random point and of a random kind. At the cap, without
// points or kinds, or when the chosen point has gone, it does nothing and leaves the next try to
// the loop.
void StageManager::TrySpawnInfinityEnemy() {
    if (static_cast<int>(aliveEnemies.size()) >= infinityMaxAliveEnemies) {
        return;
    }
    if (infinitySpawnPoints.empty() || infinitySpawnTypes.empty()) {
        return;
    }
    // The result is used directly as an index, so the upper bound has to be exclusive: three
    // points give 0, 1 or 2.
    const int point = engine::Random::Range(0, static_cast<int>(infinitySpawnPoints.size()));
    const int kind = engine::Random::Range(0, static_cast<int>(infinitySpawnTypes.size()));
    const engine::SceneObject* place = infinitySpawnPoints[static_cast<std::size_t>(point)].Get();
    if (place == nullptr) {
        return;
    }
    Enemy* enemy = enemyFactory->CreateEnemy(infinitySpawnTypes[static_cast<std::size_t>(kind)],
                                             place->GetTransform().Position(), 0.0f);
    if (enemy != nullptr) {
        aliveEnemies.emplace_back(enemy);
        enemy->isMoveStop = false;
    }
}

// Counts a kill towards the next stage. With 10 kills per stage, the tenth death calls
// InfinityStageClear, which sets the count back to 0.
void StageManager::OnInfinityEnemyDied(Enemy& /*enemy*/) {
    if (infinityStageClearing) {
        return;
    }
    ++infinityKillCount;
    Log::Info("[Infinity] Kill " + std::to_string(infinityKillCount) + "/" + std::to_string(infinityKillPerStage));
    if (infinityKillCount >= infinityKillPerStage) {
        InfinityStageClear();
    }
}

// Raises the stage number and label without loading a file or removing enemies; the spawn loop
// simply runs on. The flag is up during the change, so a death reported inside it would not be
// counted.
void StageManager::InfinityStageClear() {
    infinityStageClearing = true;
    infinityKillCount = 0;
    ++currentStage;
    if (stageText) {
        stageText->text = "STAGE" + std::to_string(currentStage);
    }
    Log::Info("[Infinity] 다음 스테이지 진입 → " + std::to_string(currentStage));
    infinityStageClearing = false;
}

}  // namespace game
