#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/SliceBorder.h"

namespace engine {

class Sprite;

/// How an image fills its rectangle.
enum class ImageType {
    Simple,  ///< the sprite stretched over the rectangle
    Sliced,  ///< nine pieces: corners kept, edges stretched along one axis, centre along both
};

/// A sprite (or, without one, a plain rectangle) in its object's rectangle, tinted by `color`.
/// The sprite can be swapped at any time. Sliced borders are in sprite pixels and shown at one
/// canvas pixel per sprite pixel for a sprite of 100 pixels per unit; when the rectangle is
/// smaller than two borders, both shrink in proportion.
class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    /// Simple images only: the sprite keeps its aspect, fitted and centred in the rectangle.
    bool preserveAspect = false;
    SliceBorder sliceBorder;

    void DrawShape(UiPainter& painter, const ShapeStyle& style) const override;
};

}  // namespace engine
