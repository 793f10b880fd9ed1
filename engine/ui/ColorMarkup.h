#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A stretch of label text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;
};

/// Colour markup for labels that ask for it: `<color=yellow>…</color>` or `<color=#RRGGBB>` /
/// `<color=#RRGGBBAA>`, nestable. A tag that is not well-formed, an unknown colour name and a
/// closing tag without an opening one stay in the text as written.
class ColorMarkup {
public:
    /// The text split into runs; text outside any tag has `base`. A tag's colour keeps `base`'s
    /// alpha as a factor, so fading the label fades its marked-up parts too.
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    /// The colour a tag value names ("yellow", "#ff0000"); false when it names none.
    static bool ParseColor(std::string_view value, Color& color);
};

}  // namespace engine
