/*
 * Rewrites the label each frame from the two managers, so a change of chapter or record shows up
 * without a notification. Both managers and the label must exist by the first frame.
 */
#include "game/menu/TopStage.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/ChapterManager.h"
#include "game/flow/CurrencyManager.h"

namespace game {
namespace {

// The clear flag outranks the number: a cleared chapter with best stage 30 shows only the clear
// text, while an uncleared one with 12 gives "Top Stage 12".
std::string BestOf(bool cleared, int bestStage) {
    return cleared ? "<color=yellow>CLEAR!</color>" : "Top Stage " + std::to_string(bestStage);
}

}  // namespace

void TopStage::OnFrame() {
    const CurrencyManager& profile = *CurrencyManager::instance;
    switch (ChapterManager::instance->currentChapter) {
        case Chapter::Chapter1:
            topStage->text = BestOf(profile.chaper1Clear, profile.chapter1BestStage);
            break;
        case Chapter::Chapter2:
            topStage->text = BestOf(profile.chaper2Clear, profile.chapter2BestStage);
            break;
        case Chapter::Chapter3:
            topStage->text = BestOf(profile.chaper3Clear, profile.chapter3BestStage);
            break;
        default:
            topStage->text = "Top Stage 0";
            break;
    }
}

}  // namespace game
