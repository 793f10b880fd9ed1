#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/PropertyId.h"

namespace engine {

class CameraView;
class IRenderer;

/// Base of the components the render system draws. Drawn in the order: sorting layer (the render
/// system's named layers, back to front), then sorting order, then sorting group (see
/// `SortingGroup`), then hierarchy order. A disabled renderer, or one on an object not active in
/// the scene, is not drawn.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    /// The look; none draws as the plain alpha-blended default.
    std::shared_ptr<Material> material;

    /// Replaces this renderer's own property values (they override the material's).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    /// Copies this renderer's own property values into `block`.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock; }

    /// The renderer's value, else the material's, else `fallback`.
    float PropertyFloat(PropertyId id, float fallback) const;
    Color PropertyColor(PropertyId id, Color fallback) const;
    Vector4 PropertyVector(PropertyId id, Vector4 fallback) const;
    float PropertyFloat(std::string_view name, float fallback) const {
        return PropertyFloat(PropertyId(name), fallback);
    }
    Color PropertyColor(std::string_view name, Color fallback) const {
        return PropertyColor(PropertyId(name), fallback);
    }
    Vector4 PropertyVector(std::string_view name, Vector4 fallback) const {
        return PropertyVector(PropertyId(name), fallback);
    }
    /// Where the property values come from: changes whenever a value this renderer reads may
    /// have (its own block's version and its material's; see `MaterialPropertyBlock::Version`).
    struct PropertySource {
        std::uint64_t own = 0;
        std::uint64_t material = 0;
        bool operator==(const PropertySource&) const = default;
    };
    PropertySource Source() const {
        return {propertyBlock.Version(), material != nullptr ? material->Properties().Version() : 0};
    }
    /// The same for the vector values alone.
    PropertySource VectorSource() const {
        return {propertyBlock.VectorsVersion(), material != nullptr ? material->Properties().VectorsVersion() : 0};
    }
    MaterialPreset Preset() const { return material != nullptr ? material->Preset() : MaterialPreset::Sprite; }
    BlendMode Blend() const { return material != nullptr ? material->Blend() : BlendMode::Alpha; }

    /// True for a renderer shown only inside the sprite masks whose range covers it.
    virtual bool IsMasked() const { return false; }
    /// Draws through `view` (the main camera's) on `renderer`.
    virtual void Draw(const CameraView& view, IRenderer& renderer) = 0;

private:
    MaterialPropertyBlock propertyBlock;
};

}  // namespace engine
