#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
class SceneObject;

/// One Box2D body under a scene object: a rigidbody's, or the static body of a collider that has
/// none. It keeps the body and the object's transform in step: game moves of the transform
/// teleport the body, and simulated moves of the body are written back to the transform.
///
/// While its owner is disabled with its object, the body is parked: out of the simulation and the
/// transform syncing, its shapes kept, so that enabling the object again (a pooled object's spawn)
/// costs no rebuild unless the scale or an outline changed meanwhile.
class PhysicsBody {
public:
    /// A static body placed at the object's transform; a rigidbody owner sets its type and the rest.
    PhysicsBody(PhysicsWorld& physics, SceneObject& object, Rigidbody* rigidbody);
    /// Destroys the Box2D body and, with it, the shapes of the colliders still attached.
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& Box2D() const { return *body; }
    /// The rigidbody that owns this body; null for a static collider's own body.
    Rigidbody* GetRigidbody() const { return rigidbody; }
    /// The object's world scale that the shapes were last built for.
    Vector2 Scale() const { return pose.scale; }
    const std::vector<Collider*>& Colliders() const { return colliders; }

    /// Adds a collider and builds its shapes on this body.
    void Attach(Collider& collider);
    /// Removes a collider's shapes from this body.
    void Detach(Collider& collider);
    /// An attached collider's outline changed; it is rebuilt at the next sync.
    void MarkShapeChanged() { shapeChanged = true; }
    /// Teleports the body to the transform where the transform moved (nothing is read while the
    /// transform's change count stands where the last sync left it), rebuilds the shapes whose
    /// scale or outline changed and re-filters contacts after a layer change.
    void SyncFromTransform();
    /// Writes the body's position (z kept) and rotation into the transform when the simulation
    /// moved it.
    void SyncToTransform();

    /// Takes the body out of the simulation and the transform syncing; its shapes stay.
    void Park();
    /// Back into the syncing, caught up with the transform (place, scale, outlines, layer), and
    /// into the simulation when `simulated`.
    void Unpark(bool simulated);

    /// The body's place in the world's list of synced bodies, kept by that list.
    std::size_t RegistrySlot() const { return registrySlot; }
    void SetRegistrySlot(std::size_t slot) { registrySlot = slot; }

private:
    struct Pose {
        Vector2 position;
        float rotation = 0.0f;
        Vector2 scale;
    };
    Pose ReadPose() const;
    /// A kinematic body at rest that touches nothing: moving it leaves Box2D nothing to solve.
    bool IsMovedOnlyByTransform() const;
    void ShapesChanged();

    PhysicsWorld* physics;
    SceneObject* object;
    Rigidbody* rigidbody;
    b2Body* body = nullptr;
    std::vector<Collider*> colliders;
    // What the transform and the body last agreed on, to tell who moved since.
    Pose pose;
    Vector2 bodyPosition;
    float bodyAngle = 0.0f;
    int layer = 0;
    // The transform's change count when the body and the transform last agreed.
    std::uint32_t syncedChanges = 0;
    std::size_t registrySlot = 0;
    bool shapeChanged = false;
    bool parked = false;
};

}  // namespace engine
