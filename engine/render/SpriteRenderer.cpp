#include "engine/render/SpriteRenderer.h"

#include <array>
#include <span>

#include "engine/core/MathUtil.h"
#include "engine/render/CameraView.h"
#include "engine/render/IRenderer.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// The properties the presets read, looked up every frame for every piece on screen.
const PropertyId ColorId("_Color");
const PropertyId FlashColorId("_FlashColor");
const PropertyId FlashAmountId("_FlashAmount");
const PropertyId CutCountId("_CutCount");
const PropertyId SideId("_Side");
const PropertyId GlowColorId("_GlowColor");
const PropertyId GlowFadeId("_GlowFade");
const std::array<PropertyId, PolygonClipper::MaxHalfPlanes> CutPointIds = {
    PropertyId("_CutPoint0"), PropertyId("_CutPoint1"), PropertyId("_CutPoint2"), PropertyId("_CutPoint3"),
    PropertyId("_CutPoint4"), PropertyId("_CutPoint5"), PropertyId("_CutPoint6"), PropertyId("_CutPoint7")};
const std::array<PropertyId, PolygonClipper::MaxHalfPlanes> CutDirIds = {
    PropertyId("_CutDir0"), PropertyId("_CutDir1"), PropertyId("_CutDir2"), PropertyId("_CutDir3"),
    PropertyId("_CutDir4"), PropertyId("_CutDir5"), PropertyId("_CutDir6"), PropertyId("_CutDir7")};

}  // namespace

void SpriteRenderer::Draw(const CameraView& view, IRenderer& renderer) {
    if (sprite == nullptr) {
        return;
    }
    const Color tint = color * PropertyColor(ColorId, Color::White());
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
    const Color flash = PropertyColor(FlashColorId, Color::White());
    const float amount = PropertyFloat(FlashAmountId, 1.0f);
    quad.color = flash.WithAlpha(flash.a * amount * MathUtil::Clamp01(tint.a));
    quad.blend = BlendMode::Alpha;
    quad.silhouette = true;
    renderer.DrawQuad(quad);
}

bool SpriteRenderer::CutShape::operator==(const CutShape& other) const {
    if (sprite != other.sprite || flipX != other.flipX || flipY != other.flipY || count != other.count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (cuts[i].point != other.cuts[i].point || cuts[i].direction != other.cuts[i].direction) {
            return false;
        }
    }
    return true;
}

void SpriteRenderer::DrawCut(const CameraView& view, IRenderer& renderer, Color tint) {
    const int count = static_cast<int>(PropertyFloat(CutCountId, 0.0f));
    const float side = PropertyFloat(SideId, 1.0f);
    CutShape shape{sprite.get(), flipX, flipY};
    for (; static_cast<int>(shape.count) < count && shape.count < shape.cuts.size(); ++shape.count) {
        const Vector4 point = PropertyVector(CutPointIds[shape.count], {});
        const Vector4 direction = PropertyVector(CutDirIds[shape.count], {});
        shape.cuts[shape.count] = {point.XY(), direction.XY() * side};
    }
    if (!(shape == cutShape) || cutShape.sprite == nullptr) {
        const std::span<ClipVertex> outline = sliced.Polygon(*sprite, std::span(shape.cuts.data(), shape.count), flipX, flipY);
        cutOutline.assign(outline.begin(), outline.end());
        cutShape = shape;
    }
    const Affine2D toField = view.ToField(GetTransform());
    fieldOutline.clear();
    for (const ClipVertex& corner : cutOutline) {
        fieldOutline.push_back({toField.Apply(corner.position), corner.uv});
    }
    const Color glow = PropertyColor(GlowColorId, Color::White());
    const float glowAmount = MathUtil::Clamp01(PropertyFloat(GlowFadeId, 0.0f));
    sliced.Draw(renderer, *sprite, fieldOutline, tint, Blend(), glow.WithAlpha(glow.a * glowAmount));
}

}  // namespace engine
