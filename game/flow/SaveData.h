#pragma once

#include <string>

#include "engine/io/Json.h"

namespace game {

/// The save record: the JSON object of "playerData.json", members in this order. A member the
/// file lacks keeps its default here.
struct SaveData {
    int gold = 0;
    float attackPower = 30.0f;
    float criticalPlusDamage = 0.0f;
    int swipeCount = 1;
    int attackPowerLevel = 1;
    int criticalDamageLevel = 1;
    int swipeCountLevel = 1;
    int attackPowerCost = 50;
    int criticalDamageCost = 50;
    int swipeCountCost = 100;
    int infinityModeTopStage = 0;
    bool isTutorialClear = false;
    bool chaper1Clear = false;
    bool chaper2Clear = false;
    bool chaper3Clear = false;
    int chapter1BestStage = 0;
    int chapter2BestStage = 0;
    int chapter3BestStage = 0;
    std::string userName;
    bool isNameSetting = false;
};

ENGINE_JSON_RECORD(SaveData, gold, attackPower, criticalPlusDamage, swipeCount, attackPowerLevel, criticalDamageLevel,
                   swipeCountLevel, attackPowerCost, criticalDamageCost, swipeCountCost, infinityModeTopStage,
                   isTutorialClear, chaper1Clear, chaper2Clear, chaper3Clear, chapter1BestStage, chapter2BestStage,
                   chapter3BestStage, userName, isNameSetting)

}  // namespace game
