#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/flow/StageData.h"

namespace game {

/// Reads the text of a stage file. The text must be a JSON object; its "enemies" member must be
/// an array. An entry that does not fit is left out with one line naming its index and why: a
/// member of the wrong type, a kind that is fractional or no `EnemyType`, a position that is not
/// finite or lies farther than `FieldReach` from the field's centre on either axis. The other
/// entries are kept in file order; members an entry lacks keep the record's defaults.
class StageFile {
public:
    /// World units; the field itself is about 5.6 by 10, so this only stops values no editor makes.
    static constexpr float FieldReach = 1000.0f;

    struct Contents {
        StageData stage;
        /// One line per entry left out, "enemies[3]: ...".
        std::vector<std::string> skipped;
    };

    /// The stage that the text describes. Throws engine::JsonError, saying why, when the text
    /// does not parse, is not an object or has no "enemies" array.
    static Contents Read(std::string_view text);
};

}  // namespace game
