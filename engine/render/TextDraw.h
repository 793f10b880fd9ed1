#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

/// How the lines of a wrapped or multi-line label line up.
enum class TextAlign { Left, Center, Right };

/// A label of plain UTF-8 text. Its box (as `IRenderer::MeasureText` gives it) is placed
/// with `pivot` (0..1 from the box's top-left) at `position`, in target pixels.
struct TextDraw {
    std::string_view text;
    int pixelSize = 24;
    Color color;
    Vector2 position;
    Vector2 pivot{0.0f, 0.0f};
    TextAlign align = TextAlign::Left;
    /// Lines longer than this many pixels wrap at spaces; 0 breaks only at '\n'.
    int wrapWidth = 0;
};

}  // namespace engine
