/*
 * Runs the boss fight around two pieces of shared state: one hit-point pool and a broken flag per
 * arm. Damage from the parts drains the pool, and the hit that empties it starts the closing
 * routine. ArmBroken sets a flag and starts a respawn timer, the respawn clears the flag again,
 * and both end in RefreshSpawnLoop, which runs or stops the enemy spawning to match the flags.
 * Moving between places is a separate loop that ignores the arms.
 */
#include "game/combat/EnemyMonkeyBoss.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/Animator.h"
#include "game/combat/CameraShake.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyFactory.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "game/services/AudioManager.h"

namespace game {
namespace {

const int kExit = Animator::StringToHash("Exit");

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Fixed point without decimals; halves go away from zero.
std::string WholeNumber(float value) { return std::to_string(std::llround(value)); }

}  // namespace

engine::StrongHandle<EnemyMonkeyBoss> EnemyMonkeyBoss::instance;

void EnemyMonkeyBoss::OnCreate() {
    instance = this;
    if (hpDelaySlider) {
        hpDelaySlider->GetObject().SetActive(true);
    }
    ShowHpText();
    anim = GetComponent<Animator>();
}

void EnemyMonkeyBoss::OnEnable() {
    // OnDisable stopped the loop, so each enable has to start it again, unless both arms are
    // broken.
    RefreshSpawnLoop();
    SetActive(dangerPanel, true);
    // Stopping the old loop first keeps a second enable from leaving two loops moving the boss.
    StopRoutine(_moveCR);
    _moveCR = StartRoutine(CR_MoveLoop());
}

void EnemyMonkeyBoss::OnDisable() { StopSpawnLoop(); }

void EnemyMonkeyBoss::OnFrame() {
    const float ratio = totalCurrentHp / totalmaxHp;
    if (hpSlider) {
        hpSlider->SetValue(ratio);
    }
    if (hpDelaySlider) {
        const float v = hpDelaySlider->Value();
        // Each frame closes a share of the gap: with a frame of 0.02 s the share is 0.04, so a bar
        // at 1.0 heading for 0.5 goes to 0.98. The clamp keeps a frame longer than half a second
        // from overshooting.
        hpDelaySlider->SetValue(v + (ratio - v) * engine::MathUtil::Clamp01(2.0f * engine::Time::DeltaTime()));
    }
}

void EnemyMonkeyBoss::TakeDamage(float damage) {
    // The boss dies once: a hit after the pool ran dry starts no second death.
    if (IsDefeated()) {
        return;
    }
    totalCurrentHp = std::max(0.0f, totalCurrentHp - damage);
    if (hpSlider) {
        hpSlider->SetValue(totalCurrentHp / totalmaxHp);
    }
    ShowHpText();
    // True only for the hit that emptied the pool, since later ones return at the top.
    if (IsDefeated()) {
        StartRoutine(CorDie());
    }
}

void EnemyMonkeyBoss::ShowHpText() {
    if (hpText) {
        hpText->text = WholeNumber(totalCurrentHp) + "/" + WholeNumber(totalmaxHp);
    }
}

void EnemyMonkeyBoss::ArmBroken(bool isLeft) {
    bool& broken = isLeft ? _leftBroken : _rightBroken;
    // A repeated report for an arm already down must not restart its timer.
    if (broken) {
        return;
    }
    // Set before BothBroken is asked below, which has to count this arm too.
    broken = true;
    SetActive(isLeft ? leftArm : rightArm, false);
    engine::RoutineHandle& single = isLeft ? _leftRespawnCR : _rightRespawnCR;
    StopRoutine(single);
    single = {};
    // If the left arm breaks and the right one follows before singleRespawnDelay is over, the left
    // arm's timer is dropped and both arms return together, bothRespawnDelay after the second
    // break.
    if (BothBroken()) {
        CancelSingleTimers();
        StopRoutine(_bothRespawnCR);
        _bothRespawnCR = StartRoutine(CR_RespawnBothAfter(bothRespawnDelay));
    } else {
        single = StartRoutine(isLeft ? CR_RespawnLeftAfter(singleRespawnDelay)
                                     : CR_RespawnRightAfter(singleRespawnDelay));
    }
    RefreshSpawnLoop();
}

void EnemyMonkeyBoss::CancelSingleTimers() {
    StopRoutine(_leftRespawnCR);
    StopRoutine(_rightRespawnCR);
    _leftRespawnCR = {};
    _rightRespawnCR = {};
}

engine::Routine EnemyMonkeyBoss::CR_RespawnLeftAfter(float delay) {
    co_await CR_RespawnOneAfter(delay, &EnemyMonkeyBoss::RespawnLeft);
}

engine::Routine EnemyMonkeyBoss::CR_RespawnRightAfter(float delay) {
    co_await CR_RespawnOneAfter(delay, &EnemyMonkeyBoss::RespawnRight);
}

engine::Routine EnemyMonkeyBoss::CR_RespawnOneAfter(float delay, void (EnemyMonkeyBoss::*respawn)()) {
    // Counts unscaled time, so the time slow of a dying part does not stretch the wait.
    for (float count = 0.0f;; count += engine::Time::UnscaledDeltaTime()) {
        if (count >= delay) {
            (this->*respawn)();
            co_return;
        }
        // With both arms down the shared timer brings this one back, so the single timer ends
        // without a respawn.
        if (BothBroken()) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine EnemyMonkeyBoss::CR_RespawnBothAfter(float delay) {
    for (float count = 0.0f; count < delay; count += engine::Time::UnscaledDeltaTime()) {
        co_await engine::NextFrame();
    }
    RespawnLeft();
    RespawnRight();
    _bothRespawnCR = {};
}

void EnemyMonkeyBoss::RespawnLeft() {
    // The flag has to be cleared before RefreshSpawnLoop, which would otherwise still see both
    // arms broken and keep the spawning stopped.
    _leftBroken = false;
    SetActive(leftArm, true);
    _leftRespawnCR = {};
    RefreshSpawnLoop();
}

void EnemyMonkeyBoss::RespawnRight() {
    _rightBroken = false;
    SetActive(rightArm, true);
    _rightRespawnCR = {};
    RefreshSpawnLoop();
}

void EnemyMonkeyBoss::RefreshSpawnLoop() {
    if (BothBroken()) {
        StopSpawnLoop();
        return;
    }
    // A loop already running is left alone, so losing or regaining one arm neither doubles the
    // spawning nor restarts its interval.
    if (!_spawnCR.IsRunning()) {
        _spawnCR = StartRoutine(CR_SpawnLoop());
    }
}

void EnemyMonkeyBoss::StopSpawnLoop() {
    StopRoutine(_spawnCR);
    _spawnCR = {};
}

engine::Routine EnemyMonkeyBoss::CR_SpawnLoop() {
    while (true) {
        if (BothBroken()) {
            _spawnCR = {};
            co_return;
        }
        // Spawning comes before the wait, so a restarted loop tries at once.
        TrySpawnOneRandomEnemy();
        co_await engine::WaitSeconds(spawnInterval);
    }
}

void EnemyMonkeyBoss::TrySpawnOneRandomEnemy() {
    if (BothBroken()) {
        return;
    }
    StageManager* stage = StageManager::instance.IsAlive() ? StageManager::instance.Get() : nullptr;
    // Boss parts add themselves to this list on enable, so they count towards the limit: with
    // three such entries and a limit of 5, two spawned enemies fill it.
    if (stage != nullptr && static_cast<int>(stage->aliveEnemies.size()) >= maxAliveEnemies) {
        return;
    }
    if (enemySpawnPos.empty() || spawnableTypes.empty()) {
        return;
    }
    // The upper bound is exclusive, so the draw is a valid index; the empty lists were ruled out
    // above.
    const int point = engine::Random::Range(0, static_cast<int>(enemySpawnPos.size()));
    const int kind = engine::Random::Range(0, static_cast<int>(spawnableTypes.size()));
    const engine::Handle<engine::SceneObject>& at = enemySpawnPos[static_cast<std::size_t>(point)];
    if (!at) {
        return;
    }
    Enemy* enemy = StageManager::instance->enemyFactory->CreateEnemy(spawnableTypes[static_cast<std::size_t>(kind)],
                                                                    at->GetTransform().Position(), 0.0f);
    if (enemy != nullptr) {
        // While this flag is set the enemy's frame update does nothing, and it would hang at the
        // spawn point.
        enemy->isMoveStop = false;
        StageManager::instance->aliveEnemies.emplace_back(enemy);
    }
}

engine::Routine EnemyMonkeyBoss::CR_MoveLoop() {
    // The first move waits too. With a moveInterval of 5 the trigger fires after 5 s and the boss
    // moves at 6 s, then at 12 s and 18 s.
    co_await engine::WaitSeconds(moveInterval);
    while (true) {
        if (anim) {
            anim->SetTrigger(kExit);
        }
        co_await engine::WaitSeconds(1.0f);
        MoveToRandomPosition();
        co_await engine::WaitSeconds(moveInterval);
    }
}

void EnemyMonkeyBoss::MoveToRandomPosition() {
    const int count = static_cast<int>(transformPos.size());
    // With a single place there is no other one to draw: the boss stays where it is.
    if (count == 0 || (count == 1 && _currentPosIndex == 0)) {
        return;
    }
    int index = _currentPosIndex;
    // Redraws until the place differs from the current one: from place 1 of three, only 0 or 2 can
    // come out.
    while (index == _currentPosIndex) {
        index = engine::Random::Range(0, count);
    }
    _currentPosIndex = index;
    if (const engine::Handle<engine::SceneObject>& place = transformPos[static_cast<std::size_t>(index)]) {
        const engine::Transform& to = place->GetTransform();
        GetTransform().SetPositionAndRotation(to.Position(), to.Rotation());
    }
}

engine::Routine EnemyMonkeyBoss::CorDie() {
    GameManager::instance->StageClearEffect(effectPos.Get());
    // Real time, so the pause lasts 2 s even while the game is slowed.
    co_await engine::WaitRealSeconds(2.0f);
    GameManager::instance->GameClear();
    GetObject().SetActive(false);
}

void EnemyMonkeyBoss::CameraShakes() {
    // One standing arm is enough for the sound and the shake.
    if (BothBroken()) {
        return;
    }
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(GetTransform().Position(), "나무", 1.0f, 1.0f, nullptr, 128);
    }
    if (CameraShake::instance.IsAlive()) {
        CameraShake::instance->Shake(0.1f, 0.05f);
    }
}

}  // namespace game
