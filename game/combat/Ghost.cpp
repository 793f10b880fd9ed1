/*
 * Counts scaled time down and takes an afterimage from the pool when the count runs out. The timed
 * afterimages and the skill ghosts both get their scale and sprite through CopyLook.
 */
#include "game/combat/Ghost.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/PerkManager.h"
#include "game/combat/Swipe.h"
#include "game/services/ObjectPool.h"

namespace game {

void Ghost::OnFirstFrame() { ghostDelaySeconds = ghostDelay; }

void Ghost::OnFrame() {
    const Swipe* swipe = PerkManager::instance->swipe.Get();
    // The countdown is held here, not reset, so it goes on with what was left once the skill ends.
    if (!makeGhost || (swipe != nullptr && swipe->isSkilling)) {
        return;
    }
    if (ghostDelaySeconds > 0.0f) {
        ghostDelaySeconds -= engine::Time::DeltaTime();
        return;
    }
    if (engine::SceneObject* afterimage = ObjectPool::SpawnFromPool(gostName, GetTransform().Position())) {
        CopyLook(*afterimage);
    }
    // Restarted even when the pool gave nothing, so a failed spawn waits a full delay before the
    // next try.
    ghostDelaySeconds = ghostDelay;
}

engine::SceneObject* Ghost::MakeSkillGhost(const engine::Transform& target) {
    engine::SceneObject* skillGhost =
        ObjectPool::SpawnFromPool("SkillGhost", target.Position() + engine::Vector3(-0.5f, 0.0f, 0.0f));
    if (skillGhost != nullptr) {
        CopyLook(*skillGhost);
    }
    return skillGhost;
}

void Ghost::CopyLook(engine::SceneObject& copy) const {
    copy.GetTransform().SetLocalScale(GetTransform().LocalScale());
    const auto* own = GetComponent<engine::SpriteRenderer>();
    auto* look = copy.GetComponent<engine::SpriteRenderer>();
    if (own != nullptr && look != nullptr) {
        look->sprite = own->sprite;
    }
}

}  // namespace game
