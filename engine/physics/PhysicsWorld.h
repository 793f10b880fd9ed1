#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SlotSet.h"

class b2World;

namespace engine {

class Collider;
class LayerContactFilter;
class PhysicsBody;
class PhysicsQuery;
class TriggerTracker;
class World;
struct UnsyncedBody;

/// The 2D physics of one world: a Box2D world stepped once per physics step, the named layers,
/// and the casts and overlaps. Add it to the world before any collider is enabled
/// (`world.AddSystem<PhysicsWorld>()`).
///
/// Each step: every moved transform is pushed into its body (while no dynamic body with solid shapes
/// is in Box2D, moves of bodies that nothing in Box2D could meet wait for a query instead), the
/// simulation advances by the fixed step (bodies without shapes are moved by their `PhysicsBody`),
/// moved bodies are written back to their transforms, then trigger contacts are reported.
/// Every query sees the scene as it is at that moment: a line cast meets the moved bodies where
/// their transforms are and leaves pushing them in to the next step, the other queries push first.
/// Casts and overlaps report trigger colliders too.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The physics of the current world; throws std::logic_error when it has none.
    static PhysicsWorld& Get();
    /// The physics of the given world; throws std::logic_error when it has none.
    static PhysicsWorld& Of(const World& world);

    /// World units per second squared; default (0, −9.81).
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    Layers& GetLayers() { return layers; }
    const Layers& GetLayers() const { return layers; }

    /// Every collider on the segment from `from` to `to` whose layer is in the mask, once each,
    /// nearest to `from` first (equal distances in the order the colliders were enabled). A
    /// collider that contains `from` comes at distance 0.
    std::vector<RaycastHit> LineCastAll(Vector2 from, Vector2 to, LayerMask mask = Layers::AllLayers);
    /// The nearest collider within `distance` along `direction` (any length but zero) from `origin`,
    /// or none; one that contains `origin` is met at distance 0.
    std::optional<RaycastHit> RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask mask = Layers::AllLayers);
    /// Every collider that overlaps the circle, in the order they were enabled.
    std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = Layers::AllLayers);

    /// Pushes every transform moved since the last step or query into its body (only the bodies
    /// whose object changed are looked at).
    void SyncTransforms();
    void PhysicsStep(float fixedDelta) override;

    // Used by colliders and rigidbodies -----------------------------------------------------------
    /// The Box2D world; game code never needs it.
    b2World& Box2D() { return *world; }
    /// Adds an enabled collider to the trigger search; returns its new id.
    std::uint32_t Register(Collider& collider);
    /// Takes a registered collider out of the trigger search in constant time.
    void Unregister(Collider& collider);
    /// Adds a body to the transform syncing.
    void Register(PhysicsBody& body);
    /// Takes a registered body out of the transform syncing in constant time.
    void Unregister(PhysicsBody& body);
    /// The registered body in this slot saw its object move or change layer, or its shapes
    /// change: the next sync looks at it.
    void MarkChanged(std::size_t bodySlot) { changedBodies.Insert(bodySlot); }
    /// The registered body in this slot has just written its pose to its transform.
    void MarkSynced(std::size_t bodySlot) { changedBodies.Erase(bodySlot); }
    TriggerTracker& Triggers() { return *triggers; }

private:
    /// With the caches off a parent's move does not reach its children's change counts, so the
    /// marks miss moves and every body must be looked at.
    bool MarksMissMoves() const;
    /// Syncs the marked bodies (see `PhysicsBody::SyncFromTransform` for moves that may wait).
    void SyncChanged(bool movesMayWait);
    /// Whether some body is one that Box2D may pair with another (see `PhysicsBody::PairsInBox2D`).
    bool AnyBodyPairs() const;

    Layers layers;
    std::unique_ptr<LayerContactFilter> filter;
    std::unique_ptr<b2World> world;
    std::unique_ptr<PhysicsQuery> query;
    std::unique_ptr<TriggerTracker> triggers;
    std::vector<PhysicsBody*> bodies;
    // The slots in `bodies` of those to look at in the next sync.
    SlotSet changedBodies;
    // The bodies a sync looks at, kept to save allocations.
    std::vector<PhysicsBody*> changed;
    // The marked bodies a line cast may meet, where their transforms are; kept to save allocations.
    std::vector<UnsyncedBody> unsynced;
    std::vector<Collider*> colliders;
    std::uint32_t lastColliderId = 0;
};

}  // namespace engine
