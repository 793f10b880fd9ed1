#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
class SpriteRenderer;
class World;
}  // namespace engine

namespace game {

/// Small pieces the in-game scene's rigs share.
class RigParts {
public:
    /// Gives `object` a sprite renderer showing `file` at sorting order `order`; owned by the object.
    static engine::SpriteRenderer& Look(engine::SceneObject& object, engine::SpriteCache& sprites, const char* file,
                                        int order);
    /// The scene's "Canvas" root; throws std::logic_error when the scene has none yet.
    static engine::SceneObject& Canvas(const engine::World& world);
};

}  // namespace game
