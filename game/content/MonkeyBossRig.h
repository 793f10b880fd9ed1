#pragma once

namespace engine {
class SceneObject;
class SpriteCache;
class World;
}  // namespace engine

namespace game {

/// The monkey boss of the in-game scene and the monkey between stages: the boss's body with its
/// "Exit" pose, its two arms and its head as boss parts, its places and spawn points, its shared
/// hit-point bar and warning overlay on the canvas; the stage monkey's replayed slam.
class MonkeyBossRig {
public:
    /// Hit points of the shared pool and of each part; the parts together hold less than the
    /// pool, so an arm must come back at least once before the boss falls.
    static constexpr float PoolHp = 600.0f;
    static constexpr float ArmHp = 90.0f;
    static constexpr float HeadHp = 300.0f;

    /// Builds the boss, inactive until the hand-over, into the scene being built; its bar goes on
    /// the scene's "Canvas", which must exist already. Returns the boss's object.
    static engine::SceneObject& Build(engine::World& world, engine::SpriteCache& sprites);
    /// Gives the stage monkey its slam, replayed at every enable, whose impact shakes the camera.
    static void DressMonkey(engine::SceneObject& monkey, engine::SpriteCache& sprites);
};

}  // namespace game
