#pragma once

#include <box2d/b2_world_callbacks.h>

namespace engine {

class Layers;

/// Lets Box2D make contacts only between solid colliders on layers that collide. Trigger overlaps
/// are found by the `TriggerTracker`, which also covers the pairs Box2D never pairs up.
class LayerContactFilter final : public b2ContactFilter {
public:
    explicit LayerContactFilter(const Layers& layers) : layers(&layers) {}
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    const Layers* layers;
};

}  // namespace engine
