/*
 * Starts the chosen skill and runs four of the five as routines. Those four go through
 * `FireWhenFull`, which checks the gauge, starts the routine and empties the gauge. Each routine
 * brackets its work with `StartSkillEffect` and `EndSkillEffect`, which share state with the swipe
 * through `isSkilling`. The routines belong to this component, so `EndSceneSkills` can stop them
 * together.
 */
#include "game/combat/SkillManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/combat/Enemy.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Player.h"
#include "game/combat/Swipe.h"
#include "game/flow/GameManager.h"
#include "game/flow/StageManager.h"
#include "game/services/AudioManager.h"
#include "game/services/Singleton.h"

namespace game {
namespace {

// Looked up on each call and not stored, because this service outlives the scene the swipe belongs
// to.
Swipe& SceneSwipe() { return *PerkManager::instance->swipe; }

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// The enemies of the alive list that still exist, as they stand now.
std::vector<Enemy*> AliveNow() {
    // A copy, so changes to the alive list cannot disturb a caller's loop. The raw pointers are
    // good only until the next wait; a routine must call this again after one.
    std::vector<Enemy*> alive;
    for (const engine::Handle<Enemy>& entry : StageManager::instance->aliveEnemies) {
        if (entry) {
            alive.push_back(entry.Get());
        }
    }
    return alive;
}

}  // namespace

engine::StrongHandle<SkillManager> SkillManager::instance;

void SkillManager::OnCreate() { Singleton::ClaimPersistent(instance, *this); }

void SkillManager::OnSkill() {
    switch (currentSkilldata->skillType) {
        case SkillType::Multislash:
            // The gauge is not checked on this path; the swipe gets the call as it is.
            SceneSwipe().SkillOn();
            break;
        case SkillType::TimeReversal:
            TimeReversalOn();
            break;
        case SkillType::AbsoluteFrostZone:
            AbsoluteFrostZone();
            break;
        case SkillType::KunaiBarrage:
            KunaiBarrage();
            break;
        case SkillType::BlackHole:
            BlackHole();
            break;
    }
}

void SkillManager::TimeReversalOn() { FireWhenFull(&SkillManager::Cor_timeReversal); }

void SkillManager::AbsoluteFrostZone() { FireWhenFull(&SkillManager::Cor_AbsoluteFrostZone); }

void SkillManager::KunaiBarrage() { FireWhenFull(&SkillManager::Cor_KunaiBarrage); }

void SkillManager::BlackHole() { FireWhenFull(&SkillManager::Cor_BlackHole); }

void SkillManager::FireWhenFull(engine::Routine (SkillManager::*skill)()) {
    Swipe& swipe = SceneSwipe();
    // A gauge of 9 out of 10 returns here, 10 out of 10 fires. A maximum of 0 counts as full at
    // once.
    if (swipe.currentSkillGage < swipe.maxSkillGage) {
        return;
    }
    StartRoutine((this->*skill)());
    swipe.SkilLGageReset();
}

void SkillManager::EndSceneSkills() { StopAllRoutines(); }

void SkillManager::StartSkillEffect() {
    if (AudioManager::instance.IsAlive()) {
        const engine::Vector3 here = GetTransform().Position();
        AudioManager::instance->PlaySound(here, "시계", engine::Random::Range(1.0f, 1.2f), 1.0f, nullptr, 128);
        AudioManager::instance->PlaySound(here, "크리티컬", 1.0f, 1.0f, nullptr, 128);
    }
    Swipe& swipe = SceneSwipe();
    SetActive(swipe.skillDimdImage, true);
    // Switching off first matters: a flash that is still active would not be enabled anew, and its
    // fade would not restart.
    SetActive(swipe.Flash, false);
    SetActive(swipe.Flash, true);
    // Three of the four routines clear this again right away; only time reversal keeps it set for
    // its whole run.
    swipe.isSkilling = true;
}

void SkillManager::EndSkillEffect() {
    Swipe& swipe = SceneSwipe();
    SetActive(swipe.skillDimdImage, false);
    swipe.isSkilling = false;
    SetActive(GameManager::instance->clock, false);
}

engine::Routine SkillManager::Cor_timeReversal() {
    StartSkillEffect();
    SetActive(GameManager::instance->clock, true);
    for (Enemy* enemy : AliveNow()) {
        // A fall speed of 2 becomes -2, which moves the enemy up.
        enemy->fallSpeed = -enemy->fallSpeed;
    }
    co_await engine::WaitSeconds(2.0f);
    // Newcomers of the last two seconds are set to their base speed too.
    for (Enemy* enemy : AliveNow()) {
        // Negating a second time would send enemies that appeared during the wait upwards; the
        // base speed is right for old and new alike.
        enemy->fallSpeed = enemy->baseFallSpeed;
    }
    EndSkillEffect();
}

engine::Routine SkillManager::Cor_AbsoluteFrostZone() {
    StartSkillEffect();
    SceneSwipe().isSkilling = false;
    for (Enemy* enemy : AliveNow()) {
        // Started on this component and not on the enemy, so `EndSceneSkills` stops the slowdowns
        // as well.
        StartRoutine(enemy->Cor_FallSpeedSlow());
    }
    co_await engine::WaitSeconds(1.0f);
    EndSkillEffect();
}

engine::Routine SkillManager::Cor_KunaiBarrage() {
    StartSkillEffect();
    Swipe& swipe = SceneSwipe();
    swipe.isSkilling = false;
    // 12 is an upper limit; the avatar cuts it down to the number of its dagger positions.
    swipe.player->SpawnDaggersAtAllPositions(12);
    co_await engine::WaitSeconds(0.3f);
    EndSkillEffect();
}

engine::Routine SkillManager::Cor_BlackHole() {
    StartSkillEffect();
    SceneSwipe().isSkilling = false;
    SetActive(GameManager::instance->blackHole, true);
    // The dimming ends after 0.3 s, while the black hole stays for the 2 s that follow.
    co_await engine::WaitSeconds(0.3f);
    EndSkillEffect();
    co_await engine::WaitSeconds(2.0f);
    SetActive(GameManager::instance->blackHole, false);
}

}  // namespace game
