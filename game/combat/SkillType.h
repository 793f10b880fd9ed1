#pragma once

namespace game {

/// The five active skills; stored as an integer.
enum class SkillType : int { Multislash = 0, TimeReversal = 1, AbsoluteFrostZone = 2, KunaiBarrage = 3, BlackHole = 4 };

}  // namespace game
