#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
}  // namespace engine

namespace game {

/// A hidden child of an enemy template showing one sprite at the given sorting order (the
/// midpoint, the shield, the tutorial marker and the like). The child belongs to `root`.
engine::SceneObject& HiddenMarker(engine::SceneObject& root, engine::SpriteCache& sprites, const char* name,
                                  const char* file, int order);

}  // namespace game
