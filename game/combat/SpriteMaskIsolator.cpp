/*
 * Hands out sorting orders in blocks, so that the masks of one object reach only its own sprites.
 * OnCreate collects the group, masks and renderers once; OnEnable claims a block from the shared
 * counter if none is set, and ApplyRange writes it to all of them at each enable.
 */
#include "game/combat/SpriteMaskIsolator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

// Order sums are taken in 64 bits and held to the 32-bit range, so a late block never wraps round
// to the back.
int ClampedOrder(std::int64_t order) {
    return static_cast<int>(std::clamp<std::int64_t>(order, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

}  // namespace

int SpriteMaskIsolator::s_nextBaseOrder = 0;

void SpriteMaskIsolator::OnCreate() {
    auto* group = GetComponent<engine::SortingGroup>();
    if (group == nullptr) {
        group = GetObject().AddComponent<engine::SortingGroup>();
    }
    group->sortingLayerName = sortingLayerName;
    _group = group;
    for (engine::SpriteMask* mask : GetObject().GetComponentsInChildren<engine::SpriteMask>(true)) {
        _masks.emplace_back(mask);
    }
    for (engine::SpriteRenderer* renderer : GetObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // A renderer on the same object as a mask is left out and keeps its own order.
        if (renderer->GetComponent<engine::SpriteMask>() == nullptr) {
            _renderers.emplace_back(renderer);
        }
    }
}

void SpriteMaskIsolator::OnEnable() {
    // With blocks of 10, the first object takes 0 to 9 and the next 10 to 19. A `baseOrder` set to
    // 0 or more beforehand is kept and does not move the counter.
    if (baseOrder < 0) {
        baseOrder = s_nextBaseOrder;
        s_nextBaseOrder = ClampedOrder(static_cast<std::int64_t>(s_nextBaseOrder) + orderBlockSize);
    }
    ApplyRange();
}

void SpriteMaskIsolator::ApplyRange() {
    const std::int64_t first = baseOrder;
    const std::int64_t last = first + orderBlockSize - 1;
    if (_group) {
        _group->sortingLayerName = sortingLayerName;
        _group->sortingOrder = baseOrder;
    }
    for (const auto& mask : _masks) {
        if (!mask) {
            continue;
        }
        mask->isCustomRangeActive = true;
        mask->frontSortingLayerName = sortingLayerName;
        mask->backSortingLayerName = sortingLayerName;
        mask->backSortingOrder = baseOrder;
        mask->frontSortingOrder = ClampedOrder(last);
    }
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (!_renderers[i]) {
            continue;
        }
        // In a block from 0 to 9 the renderers get 1, 2 and so on up to 9; any beyond the ninth
        // share 9 rather than enter the next block. Destroyed renderers still use up their index,
        // so the others keep their orders.
        std::int64_t order = first + static_cast<std::int64_t>(i) + 1;
        if (order > last) {
            order = last;
        }
        _renderers[i]->sortingLayerName = sortingLayerName;
        _renderers[i]->sortingOrder = ClampedOrder(order);
    }
}

}  // namespace game
