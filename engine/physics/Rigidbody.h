#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class PhysicsBody;

/// How a rigidbody moves: dynamic bodies fall under gravity and are pushed by forces and solid
/// colliders; kinematic bodies move only by their transform and their own velocity; static
/// bodies move only by their transform.
enum class RigidbodyType { Dynamic, Kinematic, Static };

/// Force: applied over the next physics step. Impulse: changes the velocity at once.
enum class ForceMode { Force, Impulse };

/// Puts its object under the physics simulation, with every collider on the same object. Moving
/// the transform teleports the body before the next step or query; after each step the body's
/// position (the transform's z kept) and rotation are written back to the transform. Settings
/// and velocities are kept while the object is inactive; its body (with its colliders' shapes)
/// is parked meanwhile and comes back at the transform's current place.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    RigidbodyType BodyType() const { return type; }
    void SetBodyType(RigidbodyType value);
    /// Multiplier of the world's gravity; default 1.
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    /// Kilograms, whatever the colliders' area (default 1); values below 0.0001 are raised to it.
    /// The rotational inertia follows the colliders' shape.
    float Mass() const { return mass; }
    void SetMass(float value);
    /// World units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 value);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Pushes a dynamic body at its centre of mass (newtons, or newton-seconds for an impulse:
    /// the velocity changes by impulse ÷ mass). Other bodies, and bodies not in the simulation,
    /// ignore it.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    /// Turns a dynamic body (newton-metres, or their impulse: the angular velocity changes by
    /// impulse ÷ inertia in radians per second).
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    /// A dynamic body that never turns.
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);
    /// A body that is not simulated neither moves nor meets anything, and casts do not find its
    /// colliders; default true.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Used by the physics module ------------------------------------------------------------------
    /// The body while the rigidbody is enabled on an active object; else null.
    PhysicsBody* Body() const { return inSimulation ? body.get() : nullptr; }
    /// Gives a dynamic body its mass after its shapes or settings changed.
    void ApplyMass();
    /// A collider of the object took a static body of its own; the next enable moves it over.
    void ColliderMovedOff() { collidersMovedOff = true; }

private:
    void ApplySettings();
    void ReattachColliders();
    /// Lets go of the parked shapes of colliders that stay disabled.
    void ReleaseDisabledColliders();

    std::unique_ptr<PhysicsBody> body;
    RigidbodyType type = RigidbodyType::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    Vector2 velocity;
    float angularVelocity = 0.0f;
    bool freezeRotation = false;
    bool simulated = true;
    // Between OnEnable and OnDisable; the body outlives it, parked.
    bool inSimulation = false;
    // Whether a collider of the object may sit elsewhere than on the body.
    bool collidersMovedOff = true;
    // Whether the mass was left to give while the body was parked (or never given).
    bool massStale = true;
};

}  // namespace engine
