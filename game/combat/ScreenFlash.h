#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

/// A full-screen flash: each time its object is enabled, its image fades from `startAlpha` to
/// nothing over `seconds` of real time, so switching it off and on again restarts it.
class ScreenFlash : public engine::Component {
public:
    float startAlpha = 0.8f;
    float seconds = 0.25f;

    void OnEnable() override;

private:
    engine::Routine Cor_Fade();
};

}  // namespace game
