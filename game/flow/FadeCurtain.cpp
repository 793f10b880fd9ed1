/*
 * Restarts a fade whenever its object is enabled, then sets the alpha each frame from the share of
 * unscaled time elapsed.
 */
#include "game/flow/FadeCurtain.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void FadeCurtain::OnEnable() {
    elapsed = 0.0f;
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = fromAlpha;
    }
}

void FadeCurtain::OnFrame() {
    elapsed += engine::Time::UnscaledDeltaTime();
    // A duration of zero or less jumps straight to toAlpha.
    const float t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = fromAlpha + (toAlpha - fromAlpha) * t;
    }
}

}  // namespace game
