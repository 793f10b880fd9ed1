#pragma once

#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// Lays the active children of its object out in a row, in sibling order, inside its rectangle
/// less the padding, `spacing` canvas pixels apart; the row and each child sit in the free space
/// by `childAlignment`. Children keep their own sizes unless the layout controls them: then the
/// widths share the row equally and the heights fill it. The UI system arranges it every frame
/// before drawing and before the pointer is routed.
class HorizontalLayout : public UiComponent {
public:
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;

    /// Places the children now.
    void Arrange() const;
};

}  // namespace engine
