/*
 * Opens and closes a popup by animating its scale, with `animRoutine` holding the one animation in
 * progress. Press and release both stop it before starting their own, so two animations never
 * write the scale at once.
 */
#include "game/combat/AcquiredAugments.h"

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace game {

void AcquiredAugments::OnCreate() {
    if (info) {
        info->SetActive(false);
        info->GetTransform().SetLocalScale(smallScale);
    }
}

void AcquiredAugments::OnPointerDown(const engine::PointerEvent& /*event*/) {
    if (!info) {
        return;
    }
    info->SetActive(true);
    StopRoutine(animRoutine);
    // Starting from the current scale keeps a press during the shrink free of jumps.
    animRoutine = StartRoutine(Scale(info, info->GetTransform().LocalScale(), bigScale, animTime));
}

void AcquiredAugments::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (!info) {
        return;
    }
    StopRoutine(animRoutine);
    animRoutine = StartRoutine(CloseInfo());
}

engine::Routine AcquiredAugments::CloseInfo() {
    // Hiding waits for the shrink to finish; hidden earlier, the popup would simply vanish.
    co_await Scale(info, info->GetTransform().LocalScale(), smallScale, animTime);
    if (info) {
        info->SetActive(false);
    }
}

engine::Routine AcquiredAugments::Scale(engine::Handle<engine::SceneObject> target, engine::Vector3 start,
                                        engine::Vector3 end, float time) {
    float t = 0.0f;
    while (t < time && target) {
        t += engine::Time::UnscaledDeltaTime();
        const float e = engine::MathUtil::Clamp01(engine::MathUtil::EaseOutCubic(t / time));
        target->GetTransform().SetLocalScale(start + (end - start) * e);
        co_await engine::NextFrame();
    }
    // Lands exactly on `end`, also when `time` is 0 and the loop never ran.
    if (target) {
        target->GetTransform().SetLocalScale(end);
    }
}

}  // namespace game
