/*
 * Places the object's children in a row from left to right inside the padding. It first measures
 * them all, since the alignment needs the whole row's width, and then sets each one's layout.
 */
#include "engine/ui/HorizontalLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayout::Arrange() const {
    const auto* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    std::vector<RectTransform*> children;
    for (const auto& child : GetObject().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        // Children switched off themselves take up no room and leave no gap.
        if (rect != nullptr && child->IsActiveSelf()) {
            children.push_back(rect);
        }
    }
    // Also keeps the division by the count below from meeting zero.
    if (children.empty()) {
        return;
    }
    const Vector2 size = own->LocalRect().Size();
    const float freeWidth = size.x - paddingLeft - paddingRight;
    const float freeHeight = size.y - paddingTop - paddingBottom;
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // With 400 free, three children and a spacing of 20, each gets (400 - 40) / 3 = 120.
    const float sharedWidth = (freeWidth - gaps) / static_cast<float>(children.size());

    std::vector<Vector2> sizes;
    float rowWidth = gaps;
    for (const RectTransform* child : children) {
        const Vector2 current = child->LocalRect().Size();
        sizes.push_back({childControlWidth ? sharedWidth : current.x, childControlHeight ? freeHeight : current.y});
        rowWidth += sizes.back().x;
    }
    const float fx = HorizontalFraction(childAlignment);
    const float fy = VerticalFraction(childAlignment);
    // The fraction shares out the leftover width; with controlled widths the row fills the space
    // and nothing is left over.
    float x = paddingLeft + (freeWidth - rowWidth) * fx;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const Vector2 childSize = sizes[i];
        const float y = paddingBottom + (freeHeight - childSize.y) * fy;
        const Vector2 pivot = child.Pivot();
        // The position given is that of the pivot, measured from the bottom-left corner: at x 20,
        // a width of 120 and a pivot of 0.5 give 80.
        child.SetLayout({0.0f, 0.0f}, {0.0f, 0.0f}, pivot, {x + pivot.x * childSize.x, y + pivot.y * childSize.y}, childSize);
        x += childSize.x + spacing;
    }
}

}  // namespace engine
