#pragma once

#include <string>
#include <vector>

#include "game/flow/SaveData.h"

namespace game {

/// The values a save member may hold: gold, costs, best stages and the Infinity Mode top stage
/// from 0, the swipe count and the three levels from 1, the two stats from 0 and finite; every
/// member up to its type's largest value.
class SaveDataRanges {
public:
    /// Sets each member outside its range back to a new record's value and adds one line naming
    /// it to `problems`; used on a loaded file.
    static void ResetOutOfRange(SaveData& data, std::vector<std::string>& problems);
    /// Holds each member inside its range (NaN takes the default), so what is written always
    /// reads back; used before a save.
    static SaveData Clamped(SaveData data);
};

}  // namespace game
