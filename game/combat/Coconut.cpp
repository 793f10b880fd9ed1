/*
 * Keeps lineDict, one entry per linked enemy, in step with a fresh overlap search each frame: new
 * finds are added, lost ones dropped, the lines redrawn. Adding an entry raises the enemy's
 * coconutChainCount and Unlink lowers it, so an entry must pass through Unlink before it leaves
 * the list. The enable, disable, frame, damage and death overrides run the Enemy version first and
 * then do their own link or tutorial work.
 */
#include "game/combat/Coconut.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "game/flow/TutorialManager.h"
#include "game/services/ObjectPool.h"

namespace game {
std::vector<Enemy*> Coconut::Linked() const {
    std::vector<Enemy*> linked;
    for (const Link& link : lineDict) {
        if (link.enemy) {
            linked.push_back(link.enemy.Get());
        }
    }
    return linked;
}

void Coconut::OnEnable() {
    Enemy::OnEnable();
    ClearAllLines();
}

void Coconut::OnDisable() {
    Enemy::OnDisable();
    ClearAllLines();
}

void Coconut::OnFrame() {
    Enemy::OnFrame();
    if (TutorialManager::IsCurrentStep(3) && tutorialMidPoint) {
        tutorialMidPoint->SetActive(true);
    }
    DetectEnemiesAndDrawLines();
}

void Coconut::DetectEnemiesAndDrawLines() {
    detectedThisFrame.clear();
    const engine::Vector3 at = GetTransform().Position();
    for (engine::Collider* collider :
         engine::PhysicsWorld::Of(GetWorld()).OverlapCircleAll({at.x, at.y}, detectRadius, enemyLayer)) {
        auto* e = collider->GetComponent<Enemy>();
        if (e == nullptr || e == this || dynamic_cast<Coconut*>(e) != nullptr || e->isBoss) {
            continue;
        }
        detectedThisFrame.insert(e);
        // A search can return one enemy twice if it has two colliders. The second time it is
        // already in lineDict, so it gets neither a second line nor a second count.
        const bool known = std::any_of(lineDict.begin(), lineDict.end(), [e](const Link& link) { return link.enemy == e; });
        if (known) {
            continue;
        }
        engine::SceneObject* lineObject = GetWorld().Instantiate(linePrefab, &GetObject());
        auto* line = lineObject != nullptr ? lineObject->GetComponent<engine::LineRenderer>() : nullptr;
        if (line != nullptr) {
            line->SetPositionCount(2);
        }
        // The link is stored even when no line could be made; the enemy is then protected without
        // a visible line.
        lineDict.push_back({e, line});
        ++e->coconutChainCount;
    }
    // The predicate also unlinks, which is sound because erase_if tests each element exactly once;
    // a second call would lower the count twice.
    std::erase_if(lineDict, [this](const Link& link) {
        if (link.enemy && detectedThisFrame.contains(link.enemy.Get())) {
            return false;
        }
        Unlink(link);
        return true;
    });
    // Each remaining enemy was found in this frame's search, so its handle needs no check here.
    for (const Link& link : lineDict) {
        if (link.line) {
            link.line->SetPosition(0, at);
            link.line->SetPosition(1, link.enemy->GetTransform().Position());
        }
    }
}

void Coconut::ClearAllLines() {
    for (const Link& link : lineDict) {
        Unlink(link);
    }
    lineDict.clear();
    detectedThisFrame.clear();
}

void Coconut::Unlink(const Link& link) {
    if (link.enemy) {
        // Floored at zero because Enemy::Init lowers the same count when the enemy is enabled
        // again.
        link.enemy->coconutChainCount = std::max(0, link.enemy->coconutChainCount - 1);
    }
    if (link.line) {
        // Hidden now: the destroy only takes effect after this frame is drawn.
        link.line->GetObject().SetActive(false);
        link.line->GetWorld().Destroy(link.line->GetObject());
    }
}

void Coconut::TakeDamage(float damage, engine::Vector3 hitPos, float angle, bool isCritical, float shakePower) {
    Enemy::TakeDamage(damage, hitPos, angle, isCritical, shakePower);
    if (TutorialManager::IsCurrentStep(3)) {
        TutorialManager::instance->CompleteCurrentStep();
    }
}

// A coconut's landing logs nothing.
void Coconut::OnTriggerEnter(engine::Collider& other) {
    if (IsGround(other)) {
        ClearAllLines();
        LandOnGround(other, "Coconut");
    }
}

engine::Routine Coconut::Cor_Die() {
    co_await Enemy::Cor_Die();
    // No wait lies between this and the return to the pool, so OnFrame cannot rebuild the links in
    // between.
    ClearAllLines();
    ObjectPool::ReturnToPool("Coconut", GetObject());
    if (TutorialManager::IsCurrentStep(4)) {
        TutorialManager::instance->CompleteCurrentStep();
    }
    if (tutorialMidPoint) {
        tutorialMidPoint->SetActive(false);
    }
}

}  // namespace game
