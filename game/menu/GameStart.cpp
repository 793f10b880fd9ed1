/*
 * Checks the selected chapter against the profile's clear flags, then fades and loads the game
 * scene. In the switch, a case that breaks goes on to start the routine, while a refusal returns
 * after its message, so no fade begins.
 */
#include "game/menu/GameStart.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/Fade.h"
#include "game/menu/ChapterPanel.h"
#include "game/menu/StatsUpgrade.h"

namespace game {

void GameStart::OnCreate() { engine::Time::SetTargetFrameRate(60); }

void GameStart::StartGame() {
    const CurrencyManager& profile = *CurrencyManager::instance;
    switch (ChapterManager::instance->currentChapter) {
        case Chapter::Chapter1:
            break;
        case Chapter::Chapter2:
            if (!profile.chaper1Clear) {
                StatsUpgrade::instance->MessagePanel("Clear Chapter 1 to unlock");
                return;
            }
            break;
        case Chapter::Chapter3:
            if (!profile.chaper2Clear) {
                StatsUpgrade::instance->MessagePanel("Clear Chapter 2 to unlock");
                return;
            }
            break;
        case Chapter::GoldDungeon:
        case Chapter::InfinityMode:
            if (!profile.chaper3Clear) {
                StatsUpgrade::instance->MessagePanel("Clear Chapter 3 to unlock");
                // Only the two modes move the selection; a refused chapter 2 or 3 stays selected.
                // The panel's selection is set first and its display updated after.
                chapterPanel->StartChapterSetting();
                chapterPanel->UpdateUI();
                return;
            }
            break;
    }
    StartRoutine(Cor_GameStart());
}

// A routine, so the wait spreads over frames and the fade can play before the scene is replaced.
engine::Routine GameStart::Cor_GameStart() {
    fade->FadeIn();
    co_await engine::WaitSeconds(1.5f);
    GetWorld().LoadScene("03.Ingame");
}

}  // namespace game
