#pragma once

// Seam with combat: the swipe may read attackPower, criticalPlusDamage, swipeCount and
// tutorialClear from the live profile; combat writes none of it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// The live profile: copied from the save before the first frame, read and changed in memory by
/// every scene, and written back by `SaveManager::SaveCurrentPlayerData`. A player who has not
/// cleared the tutorial is sent to "03.Ingame". Kept across scene loads; the first one wins.
class CurrencyManager : public engine::Component {
public:
    static engine::StrongHandle<CurrencyManager> instance;

    float attackPower = 0.0f;
    float criticalPlusDamage = 0.0f;
    int swipeCount = 0;
    int heldGold = 0;
    bool tutorialClear = false;
    bool chaper1Clear = false;
    bool chaper2Clear = false;
    bool chaper3Clear = false;
    std::string userName;
    bool isNameSetting = false;
    int chapter1BestStage = 0;
    int chapter2BestStage = 0;
    int chapter3BestStage = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
