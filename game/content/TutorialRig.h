#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The in-game scene's tutorial: the manager with its five steps over the first stage (the
/// guide, two mini apples, a critical hit, the coconut), the panel with its dimmer and message
/// box on `canvas`, the finger hints, and the guide panel whose okay button ends the first step.
class TutorialRig {
public:
    static void Build(engine::World& world, engine::SpriteCache& sprites, engine::SceneObject& canvas);
};

}  // namespace game
