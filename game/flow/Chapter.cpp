/*
 * Turns a chapter into text for log lines.
 */
#include "game/flow/Chapter.h"

namespace game {

std::string EnumName(Chapter chapter) {
    switch (chapter) {
        case Chapter::Chapter1:
            return "Chapter1";
        case Chapter::Chapter2:
            return "Chapter2";
        case Chapter::Chapter3:
            return "Chapter3";
        case Chapter::GoldDungeon:
            return "GoldDungeon";
        case Chapter::InfinityMode:
            return "InfinityMode";
    }
    // Reached only by a value cast from outside the enumeration: 7 gives "7". Without a default
    // case, compilers can warn about an unhandled member.
    return std::to_string(static_cast<int>(chapter));
}

}  // namespace game
