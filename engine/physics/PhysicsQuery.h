#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

class b2World;

namespace engine {

class Collider;
class SlotSet;
struct UnsyncedBody;

/// Casts and overlaps over the bodies of a Box2D world. The bodies in the slots of `unsynced`
/// (the world's marked ones) have out-of-date broad-phase entries: a line cast is given them
/// where the next sync will put them, the other queries want the caller to sync first.
/// Trigger colliders are found like solid ones; a collider is reported once however many
/// pieces its shape has.
class PhysicsQuery {
public:
    PhysicsQuery(const b2World& world, const SlotSet& unsynced) : world(&world), unsynced(&unsynced) {}

    /// See `PhysicsWorld::LineCastAll`; `moved` holds every body of the unsynced slots that the
    /// segment may meet (the others' stale entries are passed over all the same).
    std::vector<RaycastHit> LineCastAll(Vector2 from, Vector2 to, LayerMask mask, std::span<const UnsyncedBody> moved) const;
    /// See `PhysicsWorld::RayCast`.
    std::optional<RaycastHit> RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) const;
    /// See `PhysicsWorld::OverlapCircleAll`.
    std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask) const;

private:
    /// The colliders in the mask that contain the point, in id order.
    std::vector<Collider*> CollidersContaining(Vector2 point, LayerMask mask, std::span<const UnsyncedBody> moved) const;
    /// Whether the collider's body is in an unsynced slot, so its broad-phase entries are stale.
    bool IsUnsynced(const Collider& collider) const;

    const b2World* world;
    const SlotSet* unsynced;
};

}  // namespace engine
