#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/render/RectInt.h"

namespace engine {

class Texture;

/// A rectangle of a texture shown in the world: `PixelsPerUnit` texture pixels make one world
/// unit, and the pivot (0..1 from the bottom-left of the rectangle, default the centre) sits at
/// the owner's position.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    /// `rect` in texture pixels from the top-left.
    Sprite(std::shared_ptr<const Texture> texture, RectInt rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = DefaultPixelsPerUnit);
    /// The whole texture; none for a null texture.
    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture,
                                                     float pixelsPerUnit = DefaultPixelsPerUnit,
                                                     Vector2 pivot = {0.5f, 0.5f});
    /// A sprite of SVG text, for tests and generated art; none when the text does not parse.
    static std::shared_ptr<const Sprite> FromSvgText(std::string_view svg, float pixelsPerUnit = DefaultPixelsPerUnit,
                                                     Vector2 pivot = {0.5f, 0.5f});

    const Texture& GetTexture() const { return *texture; }
    const std::shared_ptr<const Texture>& TexturePtr() const { return texture; }
    const RectInt& Rect() const { return rect; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Width and height in world units.
    Vector2 Size() const;
    /// The corner of the rectangle at the bottom-left, relative to the pivot, in world units.
    Vector2 Min() const;
    /// The corner at the top-right, relative to the pivot, in world units.
    Vector2 Max() const;

private:
    std::shared_ptr<const Texture> texture;
    RectInt rect;
    Vector2 pivot;
    float pixelsPerUnit;
};

}  // namespace engine
