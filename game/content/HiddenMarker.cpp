/*
 * Attaches a sprite child to a template's root and switches it off as the last step, so that
 * showing it later takes no more than activating the returned object.
 */
#include "game/content/HiddenMarker.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

engine::SceneObject& HiddenMarker(engine::SceneObject& root, engine::SpriteCache& sprites, const char* name,
                                  const char* file, int order) {
    engine::SceneObject& marker = root.CreateChild(name);
    auto* look = marker.AddComponent<engine::SpriteRenderer>();
    look->sprite = sprites.Load(file);
    look->sortingOrder = order;
    marker.SetActive(false);
    return marker;
}

}  // namespace game
