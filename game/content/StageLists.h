#pragma once

#include <vector>

#include "game/flow/EditorStageData.h"

namespace game {

/// The designer's stage records of the four chapters that play stage files; entry i is stage
/// i + 1 and names the file "Stages/<stagepath>".
class StageLists {
public:
    static std::vector<EditorStageData> Chapter1();
    static std::vector<EditorStageData> Chapter2();
    static std::vector<EditorStageData> Chapter3();
    static std::vector<EditorStageData> GoldDungeon();
};

}  // namespace game
