/*
 * Claims the shared profile on creation, then fills it from the save before its first frame.
 */
#include "game/flow/CurrencyManager.h"

#include "engine/core/World.h"
#include "game/flow/SaveManager.h"
#include "game/services/Singleton.h"

namespace game {

engine::StrongHandle<CurrencyManager> CurrencyManager::instance;

void CurrencyManager::OnCreate() {
    Singleton::ClaimPersistent(instance, *this);
}

void CurrencyManager::OnFirstFrame() {
    // SaveManager's instance must be set by now. The values are copied once, so later changes to
    // the profile reach the save only when it is written back.
    const SaveData data = SaveManager::instance->Load();
    userName = data.userName;
    attackPower = data.attackPower;
    criticalPlusDamage = data.criticalPlusDamage;
    swipeCount = data.swipeCount;
    heldGold = data.gold;
    tutorialClear = data.isTutorialClear;
    chaper1Clear = data.chaper1Clear;
    chaper2Clear = data.chaper2Clear;
    chaper3Clear = data.chaper3Clear;
    chapter1BestStage = data.chapter1BestStage;
    chapter2BestStage = data.chapter2BestStage;
    chapter3BestStage = data.chapter3BestStage;
    isNameSetting = data.isNameSetting;
    // Checked after every field is copied, so the in-game scene finds a complete profile.
    if (!tutorialClear) {
        GetWorld().LoadScene("03.Ingame");
    }
}

}  // namespace game
