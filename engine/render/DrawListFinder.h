#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/KeptSceneWalk.h"
#include "engine/render/RenderRoles.h"

namespace engine {

class Component;
class SortingGroup;
class SortingLayers;

/// What the draw list's walk finds on an active object: an enabled renderer or sprite mask.
struct DrawListEntry {
    Component* component = nullptr;
    bool mask = false;
    /// The nearest enabled sorting group above a renderer, or null while the walked subtree holds
    /// none above it.
    const SortingGroup* group = nullptr;
    /// A renderer's sorting order and layer when it was found, the layer's name as the sorting
    /// layers keep it.
    int order = 0;
    int layer = 0;
    const std::string* layerName = nullptr;
};

/// Finds, for the render system, the enabled renderers and sprite masks on the active objects of
/// the scene, and the sorting group each renderer is drawn in.
class DrawListFinder final : public KeptSceneWalk<DrawListEntry>::Finder {
public:
    explicit DrawListFinder(const SortingLayers& layers) : layers(layers) {}

    bool Enters(const SceneObject& object) const override { return !object.IsDestroyed() && object.IsActiveInScene(); }
    std::uint64_t ChangedAt(const SceneObject& object) const override { return object.StructureChangedAt(); }
    void FindOn(const SceneObject& object, std::vector<DrawListEntry>& found) override;
    /// Puts the renderers found with no group into the object's own, when it has one.
    void Finish(const SceneObject& object, std::vector<DrawListEntry>& found) override;

private:
    const SortingLayers& layers;
    RenderRoles roles;
};

}  // namespace engine
