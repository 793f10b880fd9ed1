#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A set of physics layers, one bit per layer index.
using LayerMask = std::uint32_t;

/// The named physics layers (index 0 is "Default") and which pairs of layers collide.
/// A scene object's layer is its index here (`SceneObject::SetLayer`).
class Layers {
public:
    static constexpr int MaxLayers = 32;
    static constexpr LayerMask AllLayers = 0xFFFFFFFFu;

    Layers();

    /// The index of the named layer, adding it at the lowest free index when it is new. Throws
    /// std::length_error when all 32 layers are taken, std::invalid_argument for an empty name.
    int Add(std::string_view name);
    /// The index of the named layer, or −1 when there is none.
    int NameToLayer(std::string_view name) const;
    /// The name of a layer; empty for an unnamed or out-of-range index.
    const std::string& LayerToName(int layer) const;
    /// The mask of the named layers; unknown names add nothing.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    /// The bit of one layer index; 0 outside 0..31.
    static LayerMask MaskOf(int layer);

    /// Whether solid bodies on the two layers collide (all pairs do by default) and whether
    /// triggers on them report contacts. Applies to contacts that begin after the change.
    void SetCollision(int layerA, int layerB, bool collide);
    bool Collide(int layerA, int layerB) const;
    /// Goes up with every SetCollision; never goes down.
    std::uint64_t CollisionChanges() const { return collisionChanges; }

private:
    std::array<std::string, MaxLayers> names;
    std::array<LayerMask, MaxLayers> collisionMasks;
    std::uint64_t collisionChanges = 0;
};

}  // namespace engine
