/*
 * Small helpers for scene builders: one gives an object its sprite and draw order, the other finds
 * the scene's canvas.
 */
#include "game/content/RigParts.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SpriteRenderer& RigParts::Look(engine::SceneObject& object, engine::SpriteCache& sprites, const char* file,
                                       int order) {
    auto* look = object.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load(file);
    look->sortingOrder = order;
    return *look;
}

// Looks only at root objects and returns the first match; the result is a reference, so a missing
// canvas throws.
engine::SceneObject& RigParts::Canvas(const engine::World& world) {
    for (const auto& root : world.Roots()) {
        if (root->Name() == "Canvas") {
            return *root;
        }
    }
    throw std::logic_error("the in-game scene has no Canvas");
}

}  // namespace game
