#pragma once

#include "engine/core/Component.h"

namespace game {

/// The black hole of the BlackHole skill. Every frame while its object is enabled it draws each
/// attackable enemy of the alive list within `pullRadius` towards itself at `pullSpeed`, while
/// enemies closer than `separationRadius` push each other apart (attackable or not), all on
/// scaled time. Does nothing without a stage controller.
class BlackHole : public engine::Component {
public:
    /// World units within which enemies are pulled.
    float pullRadius = 8.0f;
    /// World units per second of the pull.
    float pullSpeed = 5.0f;
    /// Distance below which two enemies push each other apart, and the push's strength.
    float separationRadius = 1.0f;
    float separationForce = 3.0f;

    void OnFrame() override;
};

}  // namespace game
