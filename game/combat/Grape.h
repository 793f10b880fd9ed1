#pragma once

#include "engine/core/Routine.h"
#include "game/combat/Enemy.h"

namespace game {

/// The grape, pool "Grape": while it lives it drops a grape kernel every 1.5 s of scaled time,
/// the first 1.5 s after it is enabled; each kernel joins the stage's alive list. Its death
/// stops the kernels at once.
class Grape : public Enemy {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;

private:
    engine::Routine Cor_SpawnKernels();
    void StopKernels();

    engine::RoutineHandle kernelCoroutine;
};

}  // namespace game
