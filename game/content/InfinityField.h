#pragma once

namespace engine {
class World;
}

namespace game {

class StageManager;

/// Infinity Mode's scene data: the spawn points above the field and the kinds drawn.
class InfinityField {
public:
    static void Build(engine::World& world, StageManager& stage);
};

}  // namespace game
