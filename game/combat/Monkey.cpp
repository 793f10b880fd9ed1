/*
 * Plays the impact sound if an audio manager is alive, then shakes the camera whether or not the
 * sound was played.
 */
#include "game/combat/Monkey.h"

#include "engine/core/SceneObject.h"
#include "game/combat/CameraShake.h"
#include "game/services/AudioManager.h"

namespace game {

void Monkey::CameraShakes() {
    if (AudioManager::instance.IsAlive()) {
        AudioManager::instance->PlaySound(GetTransform().Position(), "나무", 1.0f, 1.0f, nullptr, 128);
    }
    CameraShake::instance->Shake(0.2f, 0.5f);
}

}  // namespace game
