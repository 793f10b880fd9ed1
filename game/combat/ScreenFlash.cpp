/*
 * Fades the image with a routine started on each enable, counting unscaled time so that slow
 * motion does not stretch it.
 */
#include "game/combat/ScreenFlash.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void ScreenFlash::OnEnable() { StartRoutine(Cor_Fade()); }

engine::Routine ScreenFlash::Cor_Fade() {
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) {
        co_return;
    }
    float t = 0.0f;
    while (t < seconds) {
        // With the defaults, alpha is 0.4 at 0.125 s.
        image->color.a = startAlpha * (1.0f - t / seconds);
        co_await engine::NextFrame();
        t += engine::Time::UnscaledDeltaTime();
    }
    image->color.a = 0.0f;
}

}  // namespace game
