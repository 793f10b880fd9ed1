#pragma once

#include "engine/core/Component.h"

namespace game {

/// Stacks the active children of a scroll view's content from the top (below `paddingTop`), `rowHeight` canvas pixels
/// each and `spacing` apart, each as wide as the content, and makes the content as tall as the
/// stack so the list scrolls over all of it. Runs after the frame's updates, so rows made or
/// removed in a frame are placed before it is drawn. Give the content anchors across the top of
/// its viewport and a pivot at its top edge. Needs a RectTransform on its object and each child.
class VerticalListLayout : public engine::Component {
public:
    float rowHeight = 150.0f;
    float spacing = 14.0f;
    /// Space left free above the first row (and counted in the content's height).
    float paddingTop = 0.0f;

    void OnLateFrame() override;
};

}  // namespace game
