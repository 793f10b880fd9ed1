/*
 * Keeps the menu's chapter page in step with the selection held by ChapterManager. The first frame
 * derives a selection from the profile's clear flags, sets the locks and draws the page; after
 * that OnFrame compares the selection with lastChapter and redraws when they differ, so other code
 * only has to write currentChapter.
 */
#include "game/menu/ChapterPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Returns a reference, so assigning to Selected() writes the shared selection itself.
Chapter& Selected() { return ChapterManager::instance->currentChapter; }

}  // namespace

void ChapterPanel::OnFirstFrame() {
    infinityModeTopStageText->text = "Top Stage:" + std::to_string(SaveManager::instance->Load().infinityModeTopStage);
    lastChapter = Selected();
    // Comes before UpdateUI, which draws whatever is selected at that moment.
    StartChapterSetting();
    ChaterLock();
    UpdateUI();
}

void ChapterPanel::OnFrame() {
    if (Selected() != lastChapter) {
        lastChapter = Selected();
        UpdateUI();
    }
}

void ChapterPanel::StartChapterSetting() {
    const CurrencyManager& profile = *CurrencyManager::instance;
    // Tests the furthest clear first: with chapters 1 and 2 both cleared, testing chaper1Clear
    // first would stop at Chapter2.
    if (profile.chaper3Clear || profile.chaper2Clear) {
        Selected() = Chapter::Chapter3;
    } else if (profile.chaper1Clear) {
        Selected() = Chapter::Chapter2;
    } else {
        Selected() = Chapter::Chapter1;
    }
}

void ChapterPanel::ChaterLock() {
    const CurrencyManager& profile = *CurrencyManager::instance;
    Show(chapter2Lock, !profile.chaper1Clear);
    Show(chapter3Lock, !profile.chaper2Clear);
}

void ChapterPanel::UpdateUI() {
    // All three maps are hidden first, so the modes, which end in the default case, show no map.
    Show(chapter1Map, false);
    Show(chapter2Map, false);
    Show(chapter3Map, false);
    switch (Selected()) {
        case Chapter::Chapter1:
            Show(chapter1Map, true);
            chapterTitleText->text = "1.Ninja Forest";
            break;
        case Chapter::Chapter2:
            Show(chapter2Map, true);
            chapterTitleText->text = "2.Morning Sea";
            break;
        case Chapter::Chapter3:
            Show(chapter3Map, true);
            chapterTitleText->text = "3.Night Sea";
            break;
        default:
            break;
    }
    engine::Log::Info("현재 선택된 챕터: " + EnumName(Selected()));
}

void ChapterPanel::ChangeChapterGoldDungeon() {
    Selected() = Chapter::GoldDungeon;
    UpdateUI();
}

void ChapterPanel::ChangeChapterInfinityMode() {
    Selected() = Chapter::InfinityMode;
    UpdateUI();
}

}  // namespace game
