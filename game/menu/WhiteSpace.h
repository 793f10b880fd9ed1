#pragma once

#include <string_view>

namespace game {

/// White space in player text: the ASCII blanks and the Unicode space characters (no-break,
/// ideographic and the rest), so a name of full-width spaces is as empty as one of plain ones.
class WhiteSpace {
public:
    /// The text without white space at either end; a view into `utf8`.
    static std::string_view Trim(std::string_view utf8);
    /// True when the text is empty or only white space.
    static bool IsBlank(std::string_view utf8) { return Trim(utf8).empty(); }
};

}  // namespace game
