/*
 * Changes the scene from a routine, so frames keep running and the fade can play before the load.
 */
#include "game/menu/Title.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/flow/Fade.h"

namespace game {

void Title::OnCreate() { engine::Time::SetTargetFrameRate(60); }

void Title::TitleGameStart() { StartRoutine(Cor_GameStart()); }

engine::Routine Title::Cor_GameStart() {
    fade->FadeIn();
    co_await engine::WaitSeconds(1.5f);
    GetWorld().LoadScene("02.Menu");
}

}  // namespace game
