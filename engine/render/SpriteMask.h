#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Sprite;

/// A mask in the shape of a sprite (its alpha), placed by its object. It shows the sprite
/// renderers that are visible inside masks, and hides them elsewhere. With a custom range it
/// acts only on renderers whose sorting position (layer, then order) lies above the back
/// position and at or below the front one; without it, on every such renderer.
class SpriteMask : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    bool isCustomRangeActive = false;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;
};

}  // namespace engine
