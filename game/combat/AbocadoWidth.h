#pragma once

#include "game/combat/Avocado.h"

namespace game {

/// The wide avocado, pool "AbocadoWidth", cut along slashes near horizontal (angles near 90 or −90).
class AbocadoWidth : public Avocado {
public:
    AbocadoWidth() : Avocado({90.0f, -90.0f}) {}

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    engine::Routine Cor_Die() override;
};

}  // namespace game
