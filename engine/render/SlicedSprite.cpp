/*
 * Cuts a sprite's rectangle into a polygon and submits that polygon as textured triangles. The
 * polygon step builds a quad with matching texture coordinates and hands it to the clipper; the
 * draw step takes the resulting corners, transforms them and may submit them twice, the second
 * time for the glow. The two steps share no state, so a caller can keep a polygon and draw it many
 * times.
 */
#include "engine/render/SlicedSprite.h"

#include <utility>

#include "engine/core/MathUtil.h"

#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

std::span<ClipVertex> SlicedSprite::Polygon(const Sprite& sprite, std::span<const HalfPlane> cuts, bool flipX,
                                            bool flipY) {
    const Texture& texture = sprite.GetTexture();
    const RectInt& rect = sprite.Rect();
    float u0 = static_cast<float>(rect.x) / texture.Width();
    float u1 = static_cast<float>(rect.x + rect.width) / texture.Width();
    // Texture rows run downwards, world y upwards.
    float vTop = static_cast<float>(rect.y) / texture.Height();
    float vBottom = static_cast<float>(rect.y + rect.height) / texture.Height();
    if (flipX) {
        std::swap(u0, u1);
    }
    if (flipY) {
        std::swap(vTop, vBottom);
    }
    const Vector2 min = sprite.Min();
    const Vector2 max = sprite.Max();
    // A flip mirrors about the pivot: a sprite spanning x -1 to 3 spans -3 to 1 when flipped, and
    // the swapped u0 and u1 put the texture's right edge at -3.
    const Vector2 left = flipX ? Vector2{-max.x, 0.0f} : Vector2{min.x, 0.0f};
    const Vector2 right = flipX ? Vector2{-min.x, 0.0f} : Vector2{max.x, 0.0f};
    const float bottom = flipY ? -max.y : min.y;
    const float top = flipY ? -min.y : max.y;
    const ClipVertex quad[4] = {
        {{left.x, bottom}, {u0, vBottom}},
        {{right.x, bottom}, {u1, vBottom}},
        {{right.x, top}, {u1, vTop}},
        {{left.x, top}, {u0, vTop}},
    };
    return clipper.Clip(quad, cuts);
}

void SlicedSprite::Draw(IRenderer& renderer, const Sprite& sprite, std::span<const ClipVertex> polygon,
                        const Affine2D& toTarget, Color color, BlendMode blend, Color glow) {
    // Fewer than three corners enclose no area, and the unsigned size() - 2 below would wrap.
    if (polygon.size() < 3) {
        return;
    }
    vertices.resize(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        vertices[i] = {toTarget.Apply(polygon[i].position), color, polygon[i].uv};
    }
    // A fan's triangles depend on its corner count alone.
    if (indices.size() != 3 * (polygon.size() - 2)) {
        // Five corners give nine indices: (0,1,2), (0,2,3), (0,3,4).
        indices.clear();
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
    }
    const Texture* texture = &sprite.GetTexture();
    renderer.DrawGeometry({texture, vertices, indices, blend, false});
    if (glow.a <= 0.0f) {
        return;
    }
    // The glow fades out with the piece itself; alpha is clamped because tints may exceed 1.
    const Color glowColor = glow.WithAlpha(glow.a * MathUtil::Clamp01(color.a));
    for (Vertex& vertex : vertices) {
        vertex.color = glowColor;
    }
    renderer.DrawGeometry({texture, vertices, indices, BlendMode::Additive, true});
}

}  // namespace engine
