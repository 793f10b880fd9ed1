#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class b2Fixture;

namespace engine {

class PhysicsBody;
class PhysicsWorld;
class Rigidbody;
class ShapeBuilder;

/// Base of the 2D colliders. While enabled on an object active in the scene, its shape takes part
/// in casts, overlaps and contacts, placed by the object's world position, rotation and scale
/// (a scale change rebuilds the shape). It moves with a `Rigidbody` on the same object; without one
/// it is static and moves only with its transform.
///
/// A trigger collider reports OnTriggerEnter, then OnTriggerStay once per physics step, then
/// OnTriggerExit to every enabled behaviour of both objects while it overlaps another collider and
/// at least one of the two has a rigidbody (of any type). Disabling the collider or its object,
/// returning it to a pool or destroying it ends its overlaps at once: the other object gets
/// OnTriggerExit then and never later, and a re-enabled collider starts afresh.
///
/// Disabled with its object, a collider keeps its shape on its parked body, so that the object's
/// next enable (a pooled object's spawn) reuses it.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger reports contacts and pushes nothing; a solid collider pushes dynamic bodies.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// Centre of the shape in the object's local space, so it scales and turns with the object.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    /// The rigidbody this collider moves with; null while it is static.
    Rigidbody* AttachedRigidbody() const;
    /// The axis-aligned world box around the shape as it stands now; false (and nothing written)
    /// while the collider has no shape in the simulation.
    bool WorldBounds(Vector2& min, Vector2& max);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Used by the physics module ------------------------------------------------------------------
    /// Unique while the collider stays enabled; a re-enabled collider gets a new one.
    std::uint32_t Id() const { return id; }
    /// True while the collider is enabled and has a shape in an enabled Box2D body.
    bool IsInSimulation() const;
    /// The Box2D pieces of the shape (several for a concave polygon or an edge chain).
    int FixtureCount() const { return static_cast<int>(fixtures.size()); }
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures; }
    /// The body the shape sits on; null while the collider is not in the simulation.
    PhysicsBody* Body() const { return body; }
    /// Goes up whenever the fixtures are replaced or dropped.
    std::uint32_t ShapeVersion() const { return shapeVersion; }
    /// True when an outline value changed since the shape was last built.
    bool HasShapeChanged() const { return shapeChanged; }
    /// Recreates the Box2D fixtures on the body for the body's current scale.
    void RebuildShapes();
    /// Moves the shape onto the object's rigidbody body, or onto a static body of its own, unless
    /// it is there already.
    void Reattach();
    /// The body went away and took the shape's fixtures with it.
    void BodyDestroyed();
    /// The collider's place in the world's list of enabled colliders, kept by that list.
    std::size_t RegistrySlot() const { return registrySlot; }
    void SetRegistrySlot(std::size_t slot) { registrySlot = slot; }

protected:
    /// Subclasses call this when a value of their outline changes; the shape is rebuilt before the
    /// next physics step or query.
    void MarkShapeChanged();
    /// A local point or size under the object's scale (component-wise product).
    static Vector2 Scaled(Vector2 value, Vector2 scale) { return {value.x * scale.x, value.y * scale.y}; }

private:
    /// Adds the outline, offset included and scaled into the body's space, to the builder.
    virtual void BuildShapes(ShapeBuilder& builder, Vector2 scale) const = 0;

    /// The body the shape belongs on now: the enabled rigidbody's, else the collider's own (null
    /// while it has none).
    PhysicsBody* WantedBody() const;
    void Attach();
    void Detach();
    void DestroyFixtures();

    PhysicsWorld* physics = nullptr;
    PhysicsBody* body = nullptr;
    std::unique_ptr<PhysicsBody> ownBody;
    std::vector<b2Fixture*> fixtures;
    std::uint32_t id = 0;
    std::uint32_t shapeVersion = 0;
    std::size_t registrySlot = 0;
    Vector2 offset;
    // Between OnEnable and OnDisable.
    bool registered = false;
    bool trigger = false;
    bool shapeChanged = false;
};

}  // namespace engine
