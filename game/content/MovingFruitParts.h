#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
class World;
}  // namespace engine

namespace game {

class Enemy;

/// The parts of the fruit kinds that move or link on their own: each attacher adds the kind's
/// component to an enemy template's root, with its designer values and the children it carries
/// (the coconut's tutorial marker, the bounce poses), and returns it; the enemy templates add
/// the rest. Walls are the layer "Wall", enemies the layer "Enemy".
class MovingFruitParts {
public:
    static Enemy* AttachWaterMelonPiece(engine::SceneObject& root, engine::SpriteCache& sprites);
    static Enemy* AttachOrange(engine::SceneObject& root, engine::SpriteCache& sprites);
    static Enemy* AttachCoconut(engine::SceneObject& root, engine::SpriteCache& sprites);
    /// The coconut's link line, "CoconutLine".
    static void RegisterTemplates(engine::World& world);
};

}  // namespace game
