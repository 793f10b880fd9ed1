#pragma once

#include <string>

namespace game {

/// The designer's record of one stage: which stage file it plays and what its enemies share.
struct EditorStageData {
    /// The stage file's name under "Stages/".
    std::string stagepath;
    /// Total EXP of the stage, shared evenly by its enemies.
    float exp = 0.0f;
    /// Total gold of the stage, shared evenly by its enemies.
    float gold = 0.0f;
    /// Multiplies each enemy's base hit points.
    float healthMultiplier = 0.0f;
    /// Carried in the record; nothing in the game reads it.
    float attackPowerMultiplier = 0.0f;
};

}  // namespace game
