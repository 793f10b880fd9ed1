#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectWatcher.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
class SceneObject;
class SegmentClearance;

/// One Box2D body under a scene object: a rigidbody's, or the static body of a collider that has
/// none. It keeps the body and the object's transform in step: game moves of the transform
/// teleport the body, and simulated moves of the body are written back to the transform.
///
/// A rigidbody's body without shapes is moved by the physics itself, by Box2D's rules for a body
/// alone (gravity scale, forces and impulses, damping, the translation and rotation caps per
/// step, sleeping), rather than as a Box2D island of its own: its Box2D body stays out of the
/// simulation until a shape is attached. Motion goes through this class so that such a body
/// sleeps exactly when Box2D's would.
///
/// While its owner is disabled with its object, the body is parked: out of the simulation and the
/// transform syncing, its shapes kept, so that enabling the object again (a pooled object's spawn)
/// costs no rebuild unless the scale or an outline changed meanwhile.
class PhysicsBody final : public ObjectWatcher {
public:
    /// A static body placed at the object's transform; a rigidbody owner sets its type and the rest.
    PhysicsBody(PhysicsWorld& physics, SceneObject& object, Rigidbody* rigidbody);
    /// Destroys the Box2D body and, with it, the shapes of the colliders still attached.
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& Box2D() const { return *body; }
    SceneObject& GetObject() const { return *object; }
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
    void MarkShapeChanged();
    /// The object moved or changed layer: the next sync looks at this body.
    void ObjectChanged() override;
    /// Teleports the body to the transform where the transform moved (nothing is read while the
    /// transform's change count stands where the last sync left it), rebuilds the shapes whose
    /// scale or outline changed and re-filters contacts after a layer change.
    ///
    /// With `moveMayWait` (a physics step's sync while no dynamic body with solid shapes is in
    /// Box2D), a plain move of a body whose shapes are all triggers and that stays at rest in Box2D
    /// is not pushed: no Box2D body can ever touch it, and pushing would only re-insert its boxes
    /// in Box2D's broad phase. The move waits here, where the contacts (`ShapeTransform`,
    /// `FixtureBox`) and the line cast (`PendingTransform`) meet it, until a sync without
    /// `moveMayWait` or a change that Box2D works out from the body's place pushes it. Returns
    /// false while a move waits.
    bool SyncFromTransform(bool moveMayWait = false);
    /// Pushes a waiting move into Box2D.
    void CatchUp();
    /// The Box2D transform the next sync will give the body, for a query that leaves the push to
    /// that sync. A body whose shapes that sync would rebuild is synced now instead.
    b2Transform PendingTransform();
    /// Where the shapes stand for contacts: at the waiting move, else at Box2D's transform.
    b2Transform ShapeTransform() const;
    /// The box around a fixture's first piece where the shapes stand for contacts.
    const b2AABB& FixtureBox(const b2Fixture& fixture) const;
    /// True while Box2D may pair the body with another: dynamic, in the simulation, with a solid shape.
    bool PairsInBox2D() const;
    /// Whether the segment surely misses every shape of the body where the next sync will put it,
    /// told without working out the body's rotation; false while that sync would rebuild the shapes.
    bool PendingShapesClear(const SegmentClearance& segment) const;
    /// Starts loading what a sync of this body reads (the transform and the Box2D body) without
    /// waiting for it.
    void PrefetchForSync() const;
    /// Writes the body's position (z kept) and rotation into the transform when the simulation
    /// moved it.
    void SyncToTransform();

    /// Takes the body out of the simulation and the transform syncing; its shapes stay.
    void Park();
    /// Back into the syncing, caught up with the transform (place, scale, outlines, layer), and
    /// into the simulation when `simulated`.
    void Unpark(bool simulated);
    /// Whether the body takes part in the simulation at all (a rigidbody's `simulated`).
    void SetSimulated(bool value);
    /// True while the physics moves the body itself (a simulated rigidbody's body without shapes).
    bool IsMovedHere() const;

    // Motion, with Box2D's meaning (a velocity or push that is not zero wakes the body) ---------------
    /// Returns whether the type changed.
    bool SetType(RigidbodyType type);
    void SetLinearVelocity(Vector2 value);
    void SetAngularVelocity(float radiansPerSecond);
    /// Newtons at the centre of mass over the next step, or newton-seconds at once.
    void AddForce(Vector2 force, bool impulse);
    /// Newton-metres over the next step, or their impulse at once.
    void AddTorque(float torque, bool impulse);
    /// Asleep, the body drops its velocities and the forces added since the last step.
    void SetAwake(bool awake);
    /// One fixed step of a body the physics moves itself (see `IsMovedHere`); others are left alone.
    void Integrate(float fixedDelta, Vector2 gravity);

    /// The body's place in the world's list of synced bodies, kept by that list.
    std::size_t RegistrySlot() const { return registrySlot; }
    void SetRegistrySlot(std::size_t slot) { registrySlot = slot; }

private:
    struct Pose {
        Vector2 position;
        float rotation = 0.0f;
        Vector2 scale;
    };
    struct Place {
        Vector2 position;
        Vector2 scale;
    };
    Pose ReadPose() const;
    /// The pose without its rotation, which costs the most to read.
    Place ReadPlace() const;
    static float AngleOf(const Pose& pose);
    /// Wakes the body if it sleeps, as Box2D does before a push.
    void WakeForPush();
    /// The Box2D body is in Box2D's simulation while simulated and not moved here.
    void UpdateEnabled();
    /// A kinematic body at rest that touches nothing: moving it leaves Box2D nothing to solve.
    bool IsMovedOnlyByTransform() const;
    /// Whether a move may wait (see `SyncFromTransform`): every shape a trigger, and nothing in
    /// Box2D that moves the body from where Box2D has it.
    bool MayMoveWait() const;
    /// Whether some shape on the body is not a trigger.
    bool HasSolidShape() const;
    void ShapesChanged();

    PhysicsWorld* physics;
    SceneObject* object;
    Rigidbody* rigidbody;
    b2Body* body = nullptr;
    std::vector<Collider*> colliders;
    // What the transform and the body last agreed on, to tell who moved since.
    Pose pose;
    Vector2 bodyPosition;
    // How far from the body's origin its shapes reach, in any direction.
    float shapeReach = 0.0f;
    float bodyAngle = 0.0f;
    // A move not yet pushed into Box2D (see SyncFromTransform).
    b2Transform waitingTransform;
    float waitingAngle = 0.0f;
    // The box of each fixture's first piece at the waiting move, in the order of Box2D's list.
    std::vector<b2AABB> waitingBoxes;
    bool waiting = false;
    int layer = 0;
    // The transform's change count when the body and the transform last agreed.
    std::uint32_t syncedChanges = 0;
    std::size_t registrySlot = 0;
    // The pushes and the rest time of a body moved here, which Box2D keeps for its own bodies.
    Vector2 force;
    float torque = 0.0f;
    float sleepTime = 0.0f;
    bool simulated = true;
    bool shapeChanged = false;
    bool parked = false;
};

}  // namespace engine
