#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A label in its object's rectangle: UTF-8 text at `fontSize` canvas pixels in `color`,
/// placed by `alignment`, wrapped at the rectangle's width when `wrap` is set. The text is
/// plain; with `richText` it may carry colour markup (see `ColorMarkup`), which is then laid out
/// line by line without wrapping. Text from outside the game (nicknames) must stay plain.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = false;

    Text() { color = Color::FromBytes(50, 50, 50); }

    void DrawShape(UiPainter& painter, const ShapeStyle& style) const override;
};

}  // namespace engine
