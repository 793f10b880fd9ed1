/*
 * Small building helpers for scenes and templates: they attach sprites to objects, create hidden
 * children, and look up the canvas and layer masks. HiddenMarker draws through Look, so both load
 * their art and set its order the same way.
 */
#include "game/content/TemplateParts.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer* TemplateParts::Look(engine::SceneObject& object, engine::SpriteCache& sprites,
                                            const char* file, int order) {
    auto* look = object.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load(file);
    look->sortingOrder = order;
    return look;
}

engine::SceneObject& TemplateParts::HiddenMarker(engine::SceneObject& root, engine::SpriteCache& sprites,
                                                 const char* name, const char* file, int order) {
    engine::SceneObject& marker = root.CreateChild(name);
    Look(marker, sprites, file, order);
    // Hidden as soon as it has its sprite, so showing it later takes only SetActive(true).
    marker.SetActive(false);
    return marker;
}

engine::SceneObject& TemplateParts::Canvas(const engine::World& world) {
    // Only root objects are compared by name: a "Canvas" nested under another object is not found,
    // and the first of two roots wins.
    for (const auto& root : world.Roots()) {
        if (root->Name() == "Canvas") {
            return *root;
        }
    }
    throw std::logic_error("the in-game scene has no Canvas");
}

engine::LayerMask TemplateParts::Mask(engine::World& world, const char* layer) {
    return engine::Layers::MaskOf(engine::PhysicsWorld::Of(world).GetLayers().Add(layer));
}

}  // namespace game
