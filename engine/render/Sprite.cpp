/*
 * Ties a pixel rectangle of a shared texture to world units through a scale and a pivot.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture_, RectInt rect_, Vector2 pivot_, float pixelsPerUnit_)
    : texture(std::move(texture_)), rect(rect_), pivot(pivot_), pixelsPerUnit(pixelsPerUnit_) {}

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, float pixelsPerUnit,
                                                  Vector2 pivot) {
    if (texture == nullptr) {
        return nullptr;
    }
    // The size is read here because the next line moves the texture away.
    const RectInt whole{0, 0, texture->Width(), texture->Height()};
    return std::make_shared<const Sprite>(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<const Sprite> Sprite::FromSvgText(std::string_view svg, float pixelsPerUnit, Vector2 pivot) {
    // Text that fails to parse yields a null texture, which FromTexture passes on as a null
    // sprite.
    return FromTexture(Texture::FromSvgText(svg), pixelsPerUnit, pivot);
}

Vector2 Sprite::Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

// A 200x100 pixel rectangle at 100 pixels per unit with pivot (0.5, 0) spans (-1, 0) to (1, 1).
Vector2 Sprite::Min() const { return {-pivot.x * Size().x, -pivot.y * Size().y}; }

Vector2 Sprite::Max() const { return {(1.0f - pivot.x) * Size().x, (1.0f - pivot.y) * Size().y}; }

}  // namespace engine
