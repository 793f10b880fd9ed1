#pragma once

#include <optional>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

class b2World;

namespace engine {

class Collider;

/// Casts and overlaps over the bodies of a Box2D world as they stand (the caller syncs first).
/// Trigger colliders are found like solid ones; a collider is reported once however many
/// pieces its shape has.
class PhysicsQuery {
public:
    explicit PhysicsQuery(const b2World& world) : world(&world) {}

    /// See `PhysicsWorld::LineCastAll`.
    std::vector<RaycastHit> LineCastAll(Vector2 from, Vector2 to, LayerMask mask) const;
    /// See `PhysicsWorld::RayCast`.
    std::optional<RaycastHit> RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) const;
    /// See `PhysicsWorld::OverlapCircleAll`.
    std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask) const;

private:
    /// The colliders in the mask that contain the point, in id order.
    std::vector<Collider*> CollidersContaining(Vector2 point, LayerMask mask) const;

    const b2World* world;
};

}  // namespace engine
