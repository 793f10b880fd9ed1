/*
 * Drives the popup's scale and alpha from one elapsed time, restarted on each showing.
 */
#include "game/menu/MessagePopup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void MessagePopup::OnEnable() {
    elapsed = 0.0f;
    // Applies the starting scale and full alpha at once, replacing the zero alpha left by the last
    // fade.
    OnFrame();
}

void MessagePopup::OnFrame() {
    const float pop = popSeconds > 0.0f ? std::min(elapsed / popSeconds, 1.0f) : 1.0f;
    // With the defaults, 0.06 s gives pop 0.5 and scale 0.8 + 0.2 × 0.5 = 0.9.
    const float scale = startScale + (1.0f - startScale) * pop;
    GetTransform().SetLocalScale({scale, scale, 1.0f});
    const float fading = elapsed - popSeconds - showSeconds;
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = fading <= 0.0f ? 1.0f : std::max(0.0f, 1.0f - fading / fadeSeconds);
    }
    if (fading >= fadeSeconds) {
        GetObject().SetActive(false);
        return;
    }
    elapsed += engine::Time::UnscaledDeltaTime();
}

}  // namespace game
