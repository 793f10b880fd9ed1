#pragma once

#include "engine/physics/Layers.h"

namespace engine {
class SceneObject;
class SpriteCache;
class SpriteRenderer;
class World;
}  // namespace engine

namespace game {

/// Small pieces the scene and template builders share. What they add belongs to `object`.
class TemplateParts {
public:
    /// A sprite renderer on `object` showing `file` at the sorting order.
    static engine::SpriteRenderer* Look(engine::SceneObject& object, engine::SpriteCache& sprites, const char* file,
                                        int order);
    /// A hidden child of `root` showing one sprite (a midpoint, a shield, a tutorial marker).
    static engine::SceneObject& HiddenMarker(engine::SceneObject& root, engine::SpriteCache& sprites, const char* name,
                                             const char* file, int order);
    /// The mask of the named physics layer, which is added when it is new.
    static engine::LayerMask Mask(engine::World& world, const char* layer);
    /// The scene's "Canvas" root; throws std::logic_error when the scene has none yet.
    static engine::SceneObject& Canvas(const engine::World& world);
};

}  // namespace game
