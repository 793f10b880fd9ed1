#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/render/CameraView.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::Draw(const CameraView& view, IRenderer& renderer) {
    if (sprite == nullptr) {
        return;
    }
    const Color tint = color * PropertyColor("_Color", Color::White());
    const MaterialPreset preset = Preset();
    if (preset == MaterialPreset::SpriteCut) {
        DrawCut(view, renderer, tint);
        return;
    }
    QuadDraw quad = view.SpriteQuad(*sprite, GetTransform(), flipX, flipY, tint);
    quad.blend = Blend();
    quad.silhouette = preset == MaterialPreset::SkinTint;
    renderer.DrawQuad(quad);
    if (preset != MaterialPreset::HitFlash) {
        return;
    }
    const Color flash = PropertyColor("_FlashColor", Color::White());
    const float amount = PropertyFloat("_FlashAmount", 1.0f);
    quad.color = flash.WithAlpha(flash.a * amount * MathUtil::Clamp01(tint.a));
    quad.blend = BlendMode::Alpha;
    quad.silhouette = true;
    renderer.DrawQuad(quad);
}

void SpriteRenderer::DrawCut(const CameraView& view, IRenderer& renderer, Color tint) const {
    const int count = static_cast<int>(PropertyFloat("_CutCount", 0.0f));
    const float side = PropertyFloat("_Side", 1.0f);
    std::vector<HalfPlane> cuts;
    for (int k = 0; k < count && k < PolygonClipper::MaxHalfPlanes; ++k) {
        const Vector4 point = PropertyVector("_CutPoint" + std::to_string(k), {});
        const Vector4 direction = PropertyVector("_CutDir" + std::to_string(k), {});
        cuts.push_back({point.XY(), direction.XY() * side});
    }
    std::vector<ClipVertex> polygon = SlicedSprite::Polygon(*sprite, cuts, flipX, flipY);
    const Affine2D toField = view.ToField(GetTransform());
    for (ClipVertex& corner : polygon) {
        corner.position = toField.Apply(corner.position);
    }
    const Color glow = PropertyColor("_GlowColor", Color::White());
    const float glowAmount = MathUtil::Clamp01(PropertyFloat("_GlowFade", 0.0f));
    SlicedSprite::Draw(renderer, *sprite, polygon, tint, Blend(), glow.WithAlpha(glow.a * glowAmount));
}

}  // namespace engine
