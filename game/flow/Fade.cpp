/*
 * Swaps two overlays by hiding one before showing the other, and starts its scene with time
 * running.
 */
#include "game/flow/Fade.h"

#include "engine/core/Time.h"

namespace game {

void Fade::OnCreate() {
    fadeOut->SetActive(true);
    engine::Time::SetTimeScale(1.0f);
}

void Fade::FadeIn() {
    fadeOut->SetActive(false);
    fadeIn->SetActive(true);
}

void Fade::FadeOut() {
    fadeIn->SetActive(false);
    fadeOut->SetActive(true);
}

}  // namespace game
