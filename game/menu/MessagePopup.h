#pragma once

#include "engine/core/Component.h"

namespace game {

/// How the menu's message popup appears: each time its object is shown it pops up from a
/// smaller size, stays `showSeconds`, fades out over `fadeSeconds` and hides itself. Real
/// time, through the canvas group on its object.
class MessagePopup : public engine::Component {
public:
    float popSeconds = 0.12f;
    float showSeconds = 1.2f;
    float fadeSeconds = 0.3f;
    float startScale = 0.8f;

    void OnEnable() override;
    void OnFrame() override;

private:
    float elapsed = 0.0f;
};

}  // namespace game
