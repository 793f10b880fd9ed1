#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/combat/IEnemy.h"

namespace game {

struct EditorStageData;

/// Base of every enemy: hit points scaled by the current stage, the fall towards the ground
/// line, the attackable test and the death report to the stage controller.
///
/// Enemy objects are pooled: one object lives many lives; what a life needs fresh is reset when
/// it is enabled, what is captured once is captured at creation. The fruit kinds derive from it
/// and return their object to the pool named after their class when `Cor_Die` has ended.
class Enemy : public engine::Component, public IEnemy {
public:
    using IEnemy::TakeDamage;

    /// Hit points before the stage multiplier; designer-set.
    float baseHp = 3.0f;
    /// Hit points of the current life, recomputed on every enable.
    float maxHP = 3.0f;
    /// Remaining hit points; set at creation and on every enable.
    float currentHP = 0.0f;
    /// Downward speed in world units per second; designer-set.
    float fallSpeed = 2.0f;
    /// What a ground contact hands to the tower; designer-set.
    float attackPower = 5.0f;
    /// A sub-enemy gives no gold and no EXP; designer-set.
    bool isSubEnemy = false;
    /// Set on ground contact; stops the fall.
    bool isGrounded = false;
    /// At or below `attackableY`, alive and active; recomputed every frame.
    bool isAttackable = false;
    /// While true the frame update does nothing; designer-set.
    bool isMoveStop = false;
    /// Cut points and directions registered this life, in parallel.
    std::vector<engine::Vector2> cutPoints;
    std::vector<engine::Vector2> cutDirs;
    /// Read by the swipe; designer-set.
    bool isBossHead = false;
    /// A boss part: never shielded, never linked, skipped by the resurrection; designer-set.
    bool isBoss = false;
    /// Coconuts linking this enemy; while above 0 it takes no damage.
    int coconutChainCount = 0;
    /// The designer fall speed, captured at creation and restored on every enable.
    float baseFallSpeed = 0.0f;

    /// Designer wiring of the height at or below which the enemy can be hit.
    void SetAttackableY(float value) { attackableY = value; }
    bool coconutChain() const { return coconutChainCount > 0; }
    bool IsDead() const { return isDead; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// Ground contact (the other object on layer "Ground"): stops the fall. Each fruit kind adds
    /// what its landing does.
    void OnTriggerEnter(engine::Collider& other) override;

    /// One hit: ignored while linked, invincible, not attackable, dead or inactive; at 1 hit
    /// point or below the enemy dies.
    virtual void TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower);
    /// Starts the death road once per life: marks the enemy dead and, while its object is
    /// active, runs `Cor_Die` on it.
    virtual void OnDie();
    /// Appends one cut point and its direction; no limit.
    void RegisterCut(engine::Vector2 cutPoint, engine::Vector2 cutDir);

    /// The visible critical spot, shown only while a swipe is in progress; designer-set.
    engine::Handle<engine::SceneObject> midpoint;
    /// Which life of this pooled object is being lived: one more at every enable. A hit planned
    /// in one life is not dealt to a later one.
    int Life() const { return life; }
    /// The scald of the Bleeding perk and the slow of the IceSword perk, called for every landed
    /// swipe hit; each does nothing while its perk is not owned.
    void ApplyScald();
    void FallSpeedSlow();

protected:
    /// Resets a life: fall speed, hit points from the current stage record, cuts, routines.
    virtual void Init();
    /// The death routine: 0.1 s of scaled time, then the report to the stage controller.
    virtual engine::Routine Cor_Die();

    bool isDead = false;
    bool isInvincibility = false;

private:
    /// The record of the stage in play, or null (Infinity Mode, past the list, no controller).
    const EditorStageData* GetCurrentStageData() const;

    float attackableY = 5.0f;
    int life = 0;
};

}  // namespace game
