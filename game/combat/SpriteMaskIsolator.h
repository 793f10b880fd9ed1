#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SortingGroup;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Gives its object a private block of sorting orders, so that the sprite masks of one object
/// never cut into the sprites of another: the object sorts as one group, its masks act only on
/// their own block, and its other sprite renderers take the block's orders in hierarchy order.
class SpriteMaskIsolator : public engine::Component {
public:
    /// Orders in one block.
    int orderBlockSize = 10;
    std::string sortingLayerName = "Default";
    /// First order of the block; below 0 until assigned at the first enable, then kept for life.
    int baseOrder = -1;

    /// Takes (or adds) the sorting group and caches the masks and the unmasked renderers below,
    /// inactive ones included.
    void OnCreate() override;
    /// Assigns the block on the first enable, then applies it.
    void OnEnable() override;

private:
    void ApplyRange();

    /// Next block's first order, shared by every instance for the life of the program; orders
    /// stop at the largest 32-bit value rather than wrap.
    static int s_nextBaseOrder;

    engine::Handle<engine::SortingGroup> _group;
    std::vector<engine::Handle<engine::SpriteMask>> _masks;
    std::vector<engine::Handle<engine::SpriteRenderer>> _renderers;
};

}  // namespace game
