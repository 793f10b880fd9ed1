/*
 * Walks the children with a running offset that goes negative downwards, then turns the final
 * offset into the content's height.
 */
#include "game/menu/VerticalListLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void VerticalListLayout::OnLateFrame() {
    auto* content = GetObject().GetComponent<engine::RectTransform>();
    if (content == nullptr) {
        return;
    }
    const engine::Vector2 top{0.5f, 1.0f};
    float y = -paddingTop;
    int placed = 0;
    for (const auto& child : GetObject().Children()) {
        auto* row = child->GetComponent<engine::RectTransform>();
        if (row == nullptr || !child->IsActiveSelf()) {
            continue;
        }
        // The gap precedes every placed row but the first, so skipped children leave none. With
        // the default sizes, two rows sit at 0 and -164 and the height becomes 314.
        if (placed++ > 0) {
            y -= spacing;
        }
        row->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, top, {0.0f, y}, {0.0f, rowHeight});
        y -= rowHeight;
    }
    content->SetSizeDelta({content->SizeDelta().x, -y});
}

}  // namespace game
