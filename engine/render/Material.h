#pragma once

#include <memory>
#include <string>

#include "engine/render/BlendMode.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

/// How a material draws a sprite; each preset reads the properties listed.
enum class MaterialPreset {
    Sprite,    ///< the sprite tinted by the renderer's colour × "_Color" (default white)
    HitFlash,  ///< the sprite, then its shape in "_FlashColor" (white) at alpha "_FlashAmount" (1)
    SkinTint,  ///< the sprite's shape filled with the renderer's colour × "_Color" (default white)
    /// The sprite clipped to the side each "_CutDir"+k points to from "_CutPoint"+k (k below
    /// "_CutCount", at most 8; directions × "_Side", default 1, in the renderer's local space), then
    /// its shape added in "_GlowColor" (white) × "_GlowFade" (0..1).
    SpriteCut,
};

/// A named look for renderers: a preset, a blend mode and default property values. Shared by
/// every renderer that uses it; `Clone` makes a renderer's own instance.
class Material {
public:
    Material(std::string name, MaterialPreset preset, BlendMode blend = BlendMode::Alpha);

    /// A new material with the same name, preset, blend and properties.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name; }
    MaterialPreset Preset() const { return preset; }
    BlendMode Blend() const { return blend; }
    void SetBlend(BlendMode value) { blend = value; }
    /// The material's own property values.
    MaterialPropertyBlock& Properties() { return properties; }
    const MaterialPropertyBlock& Properties() const { return properties; }

    void SetFloat(std::string_view property, float value) { properties.SetFloat(property, value); }
    void SetColor(std::string_view property, Color value) { properties.SetColor(property, value); }
    void SetVector(std::string_view property, Vector4 value) { properties.SetVector(property, value); }
    float GetFloat(std::string_view property) const { return properties.GetFloat(property); }
    Color GetColor(std::string_view property) const { return properties.GetColor(property); }
    Vector4 GetVector(std::string_view property) const { return properties.GetVector(property); }

private:
    std::string name;
    MaterialPreset preset;
    BlendMode blend;
    MaterialPropertyBlock properties;
};

}  // namespace engine
