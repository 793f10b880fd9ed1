#pragma once

namespace game {

/// A perk's grade, rarest last.
enum class Grade : int { Normal = 0, Rare = 1, Legendary = 2, Mythic = 3 };

}  // namespace game
