/*
 * Collects what the draw list needs from one object at a time. `FindOn` adds an entry for each
 * enabled renderer or mask, and `Finish` then assigns a sorting group to the renderers still
 * without one. Order and layer are copied into the entry, so they show the renderer's values at
 * the time of the walk.
 */
#include "engine/render/DrawListFinder.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void DrawListFinder::FindOn(const SceneObject& object, std::vector<DrawListEntry>& found) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->IsEnabled()) {
            continue;
        }
        const RenderRoles::Role role = roles.Of(*component);
        if (role == RenderRoles::Role::Renderer) {
            const auto& renderer = static_cast<const Renderer&>(*component);
            const SortingLayers::Found layer = layers.Find(renderer.sortingLayerName);
            found.push_back({component.get(), false, nullptr, renderer.sortingOrder, layer.index, layer.name});
        } else if (role == RenderRoles::Role::Mask) {
            // Kept whatever its sprite: one may be given while the list is kept.
            found.push_back({component.get(), true});
        }
    }
}

void DrawListFinder::Finish(const SceneObject& object, std::vector<DrawListEntry>& found) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed() || !component->IsEnabled() || roles.Of(*component) != RenderRoles::Role::Group) {
            continue;
        }
        const auto* group = static_cast<const SortingGroup*>(component.get());
        for (DrawListEntry& entry : found) {
            // Filled entries are left alone, so a group nearer to the renderer wins as long as
            // children are finished before their parents.
            if (entry.group == nullptr && !entry.mask) {
                entry.group = group;
            }
        }
        // The first enabled group on the object takes every renderer still open, so a second one
        // would have nothing to claim.
        return;
    }
}

}  // namespace engine
