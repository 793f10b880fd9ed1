/*
 * Runs the kernel routine from enable until disable or death, and keeps its handle so that both
 * ends can stop it.
 */
#include "game/combat/Grape.h"

#include "engine/core/SceneObject.h"

namespace game {

void Grape::OnEnable() {
    Enemy::OnEnable();
    kernelCoroutine = StartRoutine(Cor_SpawnKernels());
}

void Grape::OnDisable() {
    StopKernels();
    Enemy::OnDisable();
}

void Grape::OnTriggerEnter(engine::Collider& other) { OnGroundContact(other, "Grape"); }

engine::Routine Grape::Cor_SpawnKernels() {
    while (true) {
        co_await engine::WaitSeconds(1.5f);
        // Checked after the wait, because the grape may have died or been hidden during those 1.5
        // s.
        if (isDead || !GetObject().IsActiveInScene()) {
            co_return;
        }
        SpawnIntoAliveList("GrapeKernel");
    }
}

engine::Routine Grape::Cor_Die() {
    StopKernels();
    co_await Cor_DieAndReturn("Grape");
}

void Grape::StopKernels() {
    StopRoutine(kernelCoroutine);
    kernelCoroutine = {};
}

}  // namespace game
