#pragma once

#include "game/combat/Avocado.h"

namespace game {

/// The long avocado, pool "AbocadoLength", cut along slashes near vertical (angles near 0 or 180).
class AbocadoLength : public Avocado {
public:
    AbocadoLength() : Avocado({0.0f, 180.0f}) {}

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
