#pragma once

#include "engine/core/Component.h"

namespace game {

/// One of a scene's fade overlays: each time its object is shown, the canvas group on it goes
/// from `fromAlpha` to `toAlpha` over `duration` seconds of real time, so the fade runs even
/// when the game is paused.
class FadeCurtain : public engine::Component {
public:
    float fromAlpha = 0.0f;
    float toAlpha = 1.0f;
    float duration = 1.0f;

    void OnEnable() override;
    void OnFrame() override;

private:
    float elapsed = 0.0f;
};

}  // namespace game
