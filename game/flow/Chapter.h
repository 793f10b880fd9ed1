#pragma once

namespace game {

/// The chapter being played.
enum class Chapter : int { Chapter1 = 0, Chapter2 = 1, Chapter3 = 2, GoldDungeon = 3, InfinityMode = 4 };

}  // namespace game
