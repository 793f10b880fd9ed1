/*
 * Swaps sprites on a countdown: SetTrigger shows a pose and sets `poseLeft`, and OnFrame runs it
 * down and restores the idle sprite taken in OnCreate.
 */
#include "game/combat/Animator.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::OnCreate() {
    look = GetComponent<engine::SpriteRenderer>();
    if (look) {
        idleSprite = look->sprite;
    }
}

void Animator::OnEnable() {
    if (enableTrigger != 0) {
        SetTrigger(enableTrigger);
    }
}

void Animator::SetTrigger(int id) {
    lastTrigger = id;
    for (const Pose& pose : poses) {
        if (pose.trigger != id) {
            continue;
        }
        if (look) {
            look->sprite = pose.sprite;
        }
        poseLeft = pose.seconds;
        // Kept apart from `lastTrigger`, which a trigger without a pose overwrites while this pose
        // is still up.
        poseTrigger = id;
        return;
    }
}

void Animator::OnFrame() {
    if (poseLeft <= 0.0f) {
        return;
    }
    poseLeft -= engine::Time::DeltaTime();
    if (poseLeft > 0.0f) {
        return;
    }
    if (look) {
        look->sprite = idleSprite;
    }
    // Called after the idle sprite is back, so a pose fired from inside the callback is not
    // overwritten by it.
    if (onPoseEnd) {
        onPoseEnd(poseTrigger);
    }
}

}  // namespace game
