#pragma once

#include <string>

namespace game {

/// The chapter being played.
enum class Chapter : int { Chapter1 = 0, Chapter2 = 1, Chapter3 = 2, GoldDungeon = 3, InfinityMode = 4 };

/// The enumeration member's name ("Chapter1", "InfinityMode"), for log lines; the number for
/// a value outside the five.
std::string EnumName(Chapter chapter);

}  // namespace game
