/*
 * Draws a sprite either as a quad, with a possible second flash quad, or as a polygon clipped by
 * the material's cuts. Two layers of caching keep this cheap: property values are reread when
 * their source changes, and the clipped outline is rebuilt when its shape key changes. The change
 * counter in the looks links the two, so new cut values reach the outline without comparing every
 * plane at each draw.
 */
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <span>

#include "engine/core/MathUtil.h"
#include "engine/core/World.h"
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
    const Looks& current = CurrentLooks();
    const Color tint = color * current.tint;
    const MaterialPreset preset = Preset();
    if (preset == MaterialPreset::SpriteCut) {
        DrawCut(view, renderer, tint, current);
        return;
    }
    QuadDraw quad = view.SpriteQuad(*sprite, GetTransform(), flipX, flipY, tint);
    quad.blend = Blend();
    quad.silhouette = preset == MaterialPreset::SkinTint;
    renderer.DrawQuad(quad);
    if (preset != MaterialPreset::HitFlash) {
        return;
    }
    // The flash is a second quad over the first, reusing its placement. With flash alpha 1, amount
    // 0.5 and tint alpha 0.8 it is drawn at alpha 0.4, so a fading sprite fades its flash too.
    quad.color = current.flash.WithAlpha(current.flash.a * current.flashAmount * MathUtil::Clamp01(tint.a));
    quad.blend = BlendMode::Alpha;
    quad.silhouette = true;
    renderer.DrawQuad(quad);
}

const SpriteRenderer::Looks& SpriteRenderer::CurrentLooks() {
    const bool caches = GetWorld().CachesEnabled();
    // The source starts empty, so the first draw always reads. With the world's caches off, every
    // draw rereads everything, cuts included.
    if (looks.source != Source() || !caches) {
        ReadLooks(!caches);
    }
    return looks;
}

void SpriteRenderer::ReadLooks(bool all) {
    looks.source = Source();
    looks.tint = PropertyColor(ColorId, Color::White());
    looks.flash = PropertyColor(FlashColorId, Color::White());
    looks.flashAmount = PropertyFloat(FlashAmountId, 1.0f);
    const Color glow = PropertyColor(GlowColorId, Color::White());
    // The fade defaults to 0, so a material that sets no fade gets no glow pass.
    looks.glow = glow.WithAlpha(glow.a * MathUtil::Clamp01(PropertyFloat(GlowFadeId, 0.0f)));
    const int count = static_cast<int>(PropertyFloat(CutCountId, 0.0f));
    const float side = PropertyFloat(SideId, 1.0f);
    // Count and side are floats, not vectors, so a change in them would not show in the vector
    // source and is checked separately.
    if (all || looks.cutSource != VectorSource() || count != looks.cutCountRead || side != looks.sideRead) {
        ReadCuts(count, side);
    }
}

void SpriteRenderer::ReadCuts(int count, float side) {
    looks.cutSource = VectorSource();
    looks.cutCountRead = count;
    looks.sideRead = side;
    std::size_t cutCount = 0;
    bool cutsDiffer = false;
    // The count comes from a material, so the array size bounds it; zero or a negative count reads
    // no cuts.
    for (; static_cast<int>(cutCount) < count && cutCount < looks.cuts.size(); ++cutCount) {
        const Vector4 point = PropertyVector(CutPointIds[cutCount], {});
        const Vector4 direction = PropertyVector(CutDirIds[cutCount], {});
        // A side of -1 reverses the direction, so the same cut vectors select the opposite half.
        const HalfPlane cut{point.XY(), direction.XY() * side};
        HalfPlane& kept = looks.cuts[cutCount];
        cutsDiffer = cutsDiffer || cut.point != kept.point || cut.direction != kept.direction;
        kept = cut;
    }
    // The count must be compared as well: dropping from two cuts to one leaves the first equal,
    // yet the outline changes. The counter stays put when a reread finds equal values, which
    // spares a new clipping.
    if (cutsDiffer || cutCount != looks.cutCount) {
        looks.cutCount = cutCount;
        ++looks.cutChanges;
    }
}

void SpriteRenderer::DrawCut(const CameraView& view, IRenderer& renderer, Color tint, const Looks& current) {
    const CutShape shape{sprite.get(), flipX, flipY, current.cutChanges};
    // The default key holds a null sprite, so the first cut draw always clips. Position, tint and
    // glow are left out of the key because they are applied at drawing time.
    if (shape != cutShape) {
        const std::span<ClipVertex> outline =
            sliced.Polygon(*sprite, std::span(current.cuts.data(), current.cutCount), flipX, flipY);
        // Copied because the span is valid only until the next Polygon call, while the outline is
        // kept across frames.
        cutOutline.assign(outline.begin(), outline.end());
        cutShape = shape;
    }
    sliced.Draw(renderer, *sprite, cutOutline, view.ToField(GetTransform()), tint, Blend(), current.glow);
}

}  // namespace engine
