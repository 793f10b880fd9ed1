#pragma once

#include <string_view>

namespace engine {

/// Lengths of UTF-8 text counted in UTF-16 units, the measure of text limits: a character of
/// the basic plane (Latin, Hangul) is one unit, one beyond it (most emoji) is two. A byte that
/// is not valid UTF-8 counts as one unit, as the replacement character it decodes to.
class Utf16 {
public:
    /// The text's length in UTF-16 units.
    static int Length(std::string_view utf8);
    /// The longest prefix of whole characters whose length is at most `maxUnits` units.
    static std::string_view Prefix(std::string_view utf8, int maxUnits);
    /// The text without its last character; empty text stays empty.
    static std::string_view WithoutLast(std::string_view utf8);

private:
    /// Bytes of the character that starts at `index`, and its units.
    struct Step {
        int bytes;
        int units;
    };
    static Step StepAt(std::string_view utf8, std::size_t index);
};

}  // namespace engine
