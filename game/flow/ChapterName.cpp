/*
 * Fills the chapter label once, from the choice held by ChapterManager, whose instance must exist
 * by then.
 */
#include "game/flow/ChapterName.h"

#include "engine/ui/Text.h"
#include "game/flow/ChapterManager.h"

namespace game {

void ChapterName::OnFirstFrame() {
    // A value outside the five cases leaves the label's text as it was.
    switch (ChapterManager::instance->currentChapter) {
        case Chapter::Chapter1: chapterNameText->text = "1.Ninja Forest"; break;
        case Chapter::Chapter2: chapterNameText->text = "2.Morning Sea"; break;
        case Chapter::Chapter3: chapterNameText->text = "3.Night Sea"; break;
        case Chapter::GoldDungeon: chapterNameText->text = "Gold Dungeon"; break;
        case Chapter::InfinityMode: chapterNameText->text = "Infinity Mode"; break;
    }
}

}  // namespace game
