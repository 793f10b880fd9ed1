#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/combat/EnemyType.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class Animator;

/// The monkey boss that closes a chapter: one object whose three parts (`EnemyMonkey`: two arms
/// and the head) feed one shared hit-point pool. While at least one arm stands it spawns a random
/// fruit every `spawnInterval` scaled seconds (the first at once), up to `maxAliveEnemies` in the
/// alive list. A broken arm comes back after `singleRespawnDelay` real seconds; when both are
/// broken, both come back together `bothRespawnDelay` real seconds after the second break, so
/// the timers run while the game is paused. Every `moveInterval` scaled seconds it plays its
/// "Exit" pose and a second later stands at another of its places. When the pool reaches 0 it
/// dies once: the clear effect, 2 s of real time, `GameManager::GameClear`, then it hides.
class EnemyMonkeyBoss : public engine::Component {
public:
    /// The boss of the loaded scene; set at creation, the last one wins.
    static engine::StrongHandle<EnemyMonkeyBoss> instance;

    /// Current and maximum shared hit points; designer-set, equal at the start.
    float totalCurrentHp = 0.0f;
    float totalmaxHp = 0.0f;
    /// The hit-point bar (0..1), the bar that trails it, and "current/max"; designer-set.
    engine::Handle<engine::Slider> hpSlider;
    engine::Handle<engine::Slider> hpDelaySlider;
    engine::Handle<engine::Text> hpText;
    /// The objects hidden while their arm is broken (the arm parts); designer-set.
    engine::Handle<engine::SceneObject> leftArm;
    engine::Handle<engine::SceneObject> rightArm;
    /// Real seconds until one broken arm returns, and until both return after the second break.
    float singleRespawnDelay = 5.0f;
    float bothRespawnDelay = 10.0f;
    /// Where spawned fruit appear; designer-set.
    std::vector<engine::Handle<engine::SceneObject>> enemySpawnPos;
    /// The places (position and rotation) the boss moves between; designer-set.
    std::vector<engine::Handle<engine::SceneObject>> transformPos;
    /// Scaled seconds between spawns.
    float spawnInterval = 3.0f;
    /// Spawning pauses while the alive list holds this many entries or more.
    int maxAliveEnemies = 20;
    /// The fruit kinds that may be spawned; designer-set.
    std::vector<EnemyType> spawnableTypes;
    /// Scaled seconds the boss stays at a place.
    float moveInterval = 5.0f;
    /// Focus of the clear effect; designer-set.
    engine::Handle<engine::SceneObject> effectPos;
    /// Its own animator, taken at creation; plays "Exit".
    engine::Handle<Animator> anim;
    /// The warning overlay shown while the boss is active; designer-set.
    engine::Handle<engine::SceneObject> dangerPanel;

    /// Lowers the pool by `damage` (never below 0) and updates the bar and the text; the hit that
    /// empties it starts the death. Once the pool is empty further damage is ignored.
    void TakeDamage(float damage);
    /// An arm part died. A second report for an arm already broken changes nothing.
    void ArmBroken(bool isLeft);
    /// The animation event of an impact: the "나무" sound and a small shake, unless both arms
    /// are broken.
    void CameraShakes();
    /// The pool is empty: the boss is dying or dead.
    bool IsDefeated() const { return totalCurrentHp <= 0.0f; }
    bool IsLeftBroken() const { return _leftBroken; }
    bool IsRightBroken() const { return _rightBroken; }
    /// The spawn loop is running.
    bool IsSpawning() const { return _spawnCR.IsRunning(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The trailing bar follows the bar.
    void OnFrame() override;

private:
    engine::Routine CR_MoveLoop();
    void MoveToRandomPosition();
    void CancelSingleTimers();
    engine::Routine CR_RespawnLeftAfter(float delay);
    engine::Routine CR_RespawnRightAfter(float delay);
    engine::Routine CR_RespawnBothAfter(float delay);
    /// One arm's timer: counts real time frame by frame; ends without a respawn when both arms are
    /// broken before it is due.
    engine::Routine CR_RespawnOneAfter(float delay, void (EnemyMonkeyBoss::*respawn)());
    void RespawnLeft();
    void RespawnRight();
    void RefreshSpawnLoop();
    void StopSpawnLoop();
    engine::Routine CR_SpawnLoop();
    void TrySpawnOneRandomEnemy();
    engine::Routine CorDie();
    bool BothBroken() const { return _leftBroken && _rightBroken; }
    void ShowHpText();

    engine::RoutineHandle _spawnCR;
    int _currentPosIndex = -1;
    engine::RoutineHandle _moveCR;
    engine::RoutineHandle _leftRespawnCR;
    engine::RoutineHandle _rightRespawnCR;
    engine::RoutineHandle _bothRespawnCR;
    bool _leftBroken = false;
    bool _rightBroken = false;
};

}  // namespace game
