#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/ClipVertex.h"
#include "engine/render/HalfPlane.h"
#include "engine/render/PolygonClipper.h"
#include "engine/render/SlicedSprite.h"

namespace engine {

class Sprite;

/// Whether a sprite renderer heeds sprite masks.
enum class SpriteMaskInteraction {
    None,               ///< masks do not affect it
    VisibleInsideMask,  ///< shown only inside the masks whose range covers its sorting position
};

/// Draws a sprite at its object's placement, through its material's preset (see `MaterialPreset`).
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    /// Multiplies the sprite; channels above 1 are kept and clamped only when drawn.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    bool IsMasked() const override { return maskInteraction == SpriteMaskInteraction::VisibleInsideMask; }
    void Draw(const CameraView& view, IRenderer& renderer) override;

private:
    /// The property values the presets read, read again only when their source changed.
    struct Looks {
        std::optional<PropertySource> source;
        Color tint;
        Color flash;
        float flashAmount = 0.0f;
        // What the cuts were read from: the vectors, the count and the side.
        std::optional<PropertySource> cutSource;
        int cutCountRead = 0;
        float sideRead = 0.0f;
        std::size_t cutCount = 0;
        std::array<HalfPlane, PolygonClipper::MaxHalfPlanes> cuts{};
        /// Goes up whenever a read finds other cuts than the last one did.
        std::uint64_t cutChanges = 0;
        /// "_GlowColor" at the glow's strength.
        Color glow;
    };

    /// What a cut piece's outline depends on.
    struct CutShape {
        const Sprite* sprite = nullptr;
        bool flipX = false;
        bool flipY = false;
        std::uint64_t cutChanges = 0;
        bool operator==(const CutShape&) const = default;
    };

    const Looks& CurrentLooks();
    /// Reads the values again; the cuts only when their values changed, unless `all`.
    void ReadLooks(bool all);
    void ReadCuts(int count, float side);
    void DrawCut(const CameraView& view, IRenderer& renderer, Color tint, const Looks& current);

    Looks looks;
    // Draws the cut material's piece.
    SlicedSprite sliced;
    // The piece's outline in its own space, clipped again only when its cuts or sprite change.
    CutShape cutShape;
    std::vector<ClipVertex> cutOutline;
};

}  // namespace engine
