#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/combat/IEnemy.h"
#include "game/combat/SlowStack.h"

namespace engine {
class Material;
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Animator;
struct EditorStageData;

/// Base of every enemy: hit points scaled by the current stage, the fall towards the ground line,
/// the spin, the attackable test, the hit-point bars, damage with its sound, numbers and shake,
/// the death road (perk drops, sliced pieces, gold, EXP orbs, combo, the death report) and three
/// status effects (scald, slow, invincibility).
///
/// Enemy objects are pooled: one object lives many lives; what a life needs fresh is reset when
/// it is enabled, what is captured once is captured at creation. The fruit kinds derive from it
/// and return their object to the pool named after their class when `Cor_Die` has ended. Enemies
/// live in the in-game scene and need its stage controller, chapter holder, perk, game, combo
/// and level managers.
class Enemy : public engine::Component, public IEnemy {
public:
    using IEnemy::TakeDamage;

    /// Whether the handle still names an enemy in play: alive and its object active in the scene.
    static bool IsInPlay(const engine::Handle<Enemy>& enemy);

    /// Hit points before the stage multiplier; designer-set.
    float baseHp = 3.0f;
    /// Hit points of the current life, recomputed on every enable.
    float maxHP = 3.0f;
    /// Remaining hit points; set at creation and on every enable.
    float currentHP = 0.0f;
    /// Downward speed in world units per second; designer-set. Running slows halve it; other
    /// code may write it at any time.
    float fallSpeed = 2.0f;
    /// What a ground contact hands to the tower; designer-set.
    float attackPower = 5.0f;
    /// A sub-enemy gives no gold, no EXP orbs and no EXP; designer-set.
    bool isSubEnemy = false;
    /// Set on ground contact; stops the fall.
    bool isGrounded = false;
    /// At or below `attackableY`, alive and active; recomputed every frame.
    bool isAttackable = false;
    /// While true the frame update does nothing; designer-set.
    bool isMoveStop = false;
    /// Cut points and directions registered this life, in parallel, in the enemy's local space.
    std::vector<engine::Vector2> cutPoints;
    std::vector<engine::Vector2> cutDirs;
    /// Hit-point bar and its trailing bar; designer-set, either may be absent.
    engine::Handle<engine::Slider> hpSlider;
    engine::Handle<engine::Slider> hpDelaySlider;
    /// Read by the swipe; designer-set.
    bool isBossHead = false;
    /// A boss part: never shielded, never linked, skipped by the resurrection; designer-set.
    bool isBoss = false;
    /// Coconuts linking this enemy; while above 0 it takes no damage.
    int coconutChainCount = 0;
    /// Child marking the critical spot; designer-set, may be absent.
    engine::Handle<engine::SceneObject> midpoint;
    /// Child shown while a coconut links the enemy; designer-set on every enemy but boss parts.
    engine::Handle<engine::SceneObject> shield;
    /// Spin in degrees per second; redrawn on every enable when `randomizeRotationOnEnable`.
    float rotationSpeed = 180.0f;
    /// Spin the midpoint instead of the enemy while the midpoint is shown.
    bool rotateMidpoint = true;
    /// Spin by real time, so the spin goes on while the game is slowed or paused.
    bool useUnscaledRotation = true;
    bool randomizeRotationOnEnable = true;
    /// Bounds of a drawn spin's magnitude.
    float rotationSpeedAbsMax = 50.0f;
    float minAbsRotationSpeed = 10.0f;
    /// The designer fall speed, captured at creation and restored on every enable.
    float baseFallSpeed = 0.0f;

    /// Designer wiring of the private values.
    void SetAttackableY(float value) { attackableY = value; }
    void SetHitMaterial(std::shared_ptr<engine::Material> value) { hitmaterial = std::move(value); }
    bool coconutChain() const { return coconutChainCount > 0; }
    bool IsDead() const { return isDead; }
    /// Which life of this pooled object is being lived: one more at every enable. A hit planned
    /// in one life is not dealt to a later one.
    int Life() const { return life; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// Touching the "Ground" layer grounds the enemy; every fruit kind replaces this.
    void OnTriggerEnter(engine::Collider& other) override;

    /// One hit. A linked enemy only shows "BlockText"; an invincible, unattackable, dead or
    /// inactive one ignores it, and so does every enemy for damage of 0 or less. Otherwise: the
    /// hit sound, the hit points lowered, a flash, a damage number and effect at `hitPos`
    /// (critical ones on a critical hit), a shake of `shakePower` (twice on a critical hit), and
    /// at 1 hit point or below the death. `angle` is the slash direction + 90 degrees, 3000
    /// without one; only some kinds read it.
    virtual void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower);
    /// Starts the death road once per life (a later call only logs): perk drops, sheaths back,
    /// pieces from the first 8 cuts, the stage's gold share, then `Cor_Die`.
    virtual void OnDie();
    /// Appends one cut point and its direction, in the enemy's local space; no limit.
    void RegisterCut(engine::Vector2 cutPoint, engine::Vector2 cutDir);
    /// Appends a cut given in world space, turned into the enemy's local space at once: the fruit
    /// falls and spins on before it dies, and its pieces part along the line where it was cut.
    void RegisterWorldCut(engine::Vector2 cutPoint, engine::Vector2 cutDir);
    /// A world-space cut in this enemy's local space as it stands now: the point, and the
    /// direction turned and normalized (zero when it has no length).
    std::pair<engine::Vector2, engine::Vector2> LocalCut(engine::Vector2 cutPoint, engine::Vector2 cutDir) const;
    /// Starts a scald (six hits of a tenth of the swipe's attack power, 0.2 s apart) unless one runs.
    void ApplyScald();
    /// Starts a slow on the enemy when the IceSword perk is held.
    void FallSpeedSlow();
    /// One slow, without the perk test: half the fall speed and an icy tint for 1 s of scaled time.
    /// Overlapping slows multiply; when the last one ends the enemy falls at its speed from before
    /// them (or the speed written meanwhile). A slow from an earlier life ends without effect.
    engine::Routine Cor_FallSpeedSlow();
    engine::Routine Cor_Scald();
    /// The hit flash material for 0.2 s of scaled time.
    engine::Routine Cor_HitMaterial();
    /// Every hit ignored for 0.5 s of scaled time.
    engine::Routine Cor_Invincibility();

protected:
    /// Resets a life: look, fall speed and slows, hit points from the current stage record, cuts,
    /// bars, routines; then fills the bars.
    virtual void Init();
    /// The death routine: time slow, three EXP orbs, combo, then 0.1 s of scaled time later the
    /// death report and the stage's EXP share.
    virtual engine::Routine Cor_Die();

    // What the fruit kinds share. The ground handler: on the "Ground" layer, the game-over
    // effect, grounded, back to the pool `poolTag` at once, reported dead, the tower's hit (which
    // starts the game over), an "AttackBoomEffect", a shake and the log line; other layers do
    // nothing.
    void OnGroundContact(engine::Collider& other, const std::string& poolTag);
    /// A new life's clean slate: no cuts, both bars at 0 with the trailing one hidden, the
    /// critical spot hidden.
    void ClearCutsAndBars();
    /// What a landed hit shows: a damage number (the damage rounded half to even) and an effect
    /// at `hitPos`, critical ones on a critical hit, and a shake of `shakePower` (twice on a
    /// critical hit).
    void ShowHit(float damage, engine::Vector3 hitPos, bool isCritical, float shakePower);
    bool IsGround(const engine::Collider& other) const;
    /// The ground handler without its log line; true when `other` was the ground.
    bool LandOnGround(engine::Collider& other, const std::string& poolTag);
    /// Takes an enemy from the pool `poolTag` at this enemy's position and appends it to the
    /// stage controller's alive list, so the stage is not clear while it lives.
    void SpawnIntoAliveList(const std::string& poolTag);
    /// The base death routine to its end, then back to the pool `poolTag`.
    engine::Routine Cor_DieAndReturn(std::string poolTag);

    bool isDead = false;
    bool isInvincibility = false;
    engine::Handle<engine::SpriteRenderer> sr;
    /// The object's own animator, taken at creation; the moving kinds fire their poses on it.
    engine::Handle<Animator> anim;

private:
    /// The record of the stage in play, or null (Infinity Mode, past the list, no controller).
    const EditorStageData* GetCurrentStageData() const;
    /// The stage's total enemy count, 1 when it is not above 0.
    static float ShareDivisor();
    void LogGroundContact() const;
    void RotateIndicator();
    void ReturnAllSheaths();
    engine::Routine Cor_SmoothFillHpBar();

    float attackableY = 5.0f;
    std::shared_ptr<engine::Material> basematerial;
    std::shared_ptr<engine::Material> hitmaterial;
    engine::RoutineHandle scaldCoroutine;
    SlowStack slows;
    int life = 0;
};

}  // namespace game
