#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float MinimumMass = 0.0001f;
// A body without colliders turns as a uniform disc of this radius (world units) and its mass.
constexpr float ShapelessRadius = 1.0f;

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetBodyType(RigidbodyType value) {
    type = value;
    if (Body() != nullptr) {
        body->SetType(type);
        ApplyMass();
    }
}

void Rigidbody::SetGravityScale(float value) {
    gravityScale = value;
    if (Body() != nullptr) {
        body->Box2D().SetGravityScale(value);
    }
}

void Rigidbody::SetMass(float value) {
    mass = std::max(MinimumMass, value);
    ApplyMass();
}

Vector2 Rigidbody::Velocity() const {
    if (Body() == nullptr) {
        return velocity;
    }
    const b2Vec2 now = body->Box2D().GetLinearVelocity();
    return {now.x, now.y};
}

void Rigidbody::SetVelocity(Vector2 value) {
    velocity = value;
    if (Body() != nullptr) {
        body->SetLinearVelocity(value);
    }
}

float Rigidbody::AngularVelocity() const {
    return Body() == nullptr ? angularVelocity : body->Box2D().GetAngularVelocity() * MathUtil::Rad2Deg;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (Body() != nullptr) {
        body->SetAngularVelocity(degreesPerSecond * MathUtil::Deg2Rad);
    }
}

void Rigidbody::AddForce(Vector2 force, ForceMode mode) {
    if (Body() == nullptr || !simulated) {
        return;
    }
    body->AddForce(force, mode == ForceMode::Impulse);
}

void Rigidbody::AddTorque(float torque, ForceMode mode) {
    if (Body() == nullptr || !simulated) {
        return;
    }
    body->AddTorque(torque, mode == ForceMode::Impulse);
}

void Rigidbody::SetFreezeRotation(bool value) {
    freezeRotation = value;
    if (Body() != nullptr) {
        body->Box2D().SetFixedRotation(value);
        ApplyMass();
    }
}

void Rigidbody::SetSimulated(bool value) {
    simulated = value;
    if (Body() != nullptr) {
        body->SetSimulated(value);
    }
}

void Rigidbody::OnEnable() {
    inSimulation = true;
    if (body == nullptr) {
        body = std::make_unique<PhysicsBody>(PhysicsWorld::Of(GetWorld()), GetObject(), this);
        ApplySettings();
        body->SetSimulated(simulated);
    } else {
        ApplySettings();
        body->Unpark(simulated);
        ReleaseDisabledColliders();
    }
    if (collidersMovedOff) {
        collidersMovedOff = false;
        ReattachColliders();
    }
}

void Rigidbody::OnDisable() {
    if (!inSimulation) {
        return;
    }
    velocity = Velocity();
    angularVelocity = AngularVelocity();
    // The colliders look for this rigidbody's body while they move, so it must be gone first.
    inSimulation = false;
    // Asleep, the body also drops the forces added since the last step.
    body->SetAwake(false);
    body->Park();
    if (GetObject().IsActiveInScene()) {
        // Disabled on its own: the colliders stay, as static ones.
        ReattachColliders();
    }
}

void Rigidbody::OnDestroy() { body.reset(); }

void Rigidbody::ApplyMass() {
    if (Body() == nullptr) {
        // Given when the body comes back.
        massStale = true;
        return;
    }
    massStale = false;
    if (type != RigidbodyType::Dynamic) {
        return;
    }
    b2Body& box2d = body->Box2D();
    box2d.ResetMassData();
    b2MassData data;
    box2d.GetMassData(&data);
    if (box2d.GetFixtureList() == nullptr) {
        // Box2D gives a body without shapes no inertia, so a torque would never turn it.
        data.I = 0.5f * mass * ShapelessRadius * ShapelessRadius;
    } else {
        data.I *= data.mass > 0.0f ? mass / data.mass : 0.0f;
    }
    data.mass = mass;
    box2d.SetMassData(&data);
}

void Rigidbody::ApplySettings() {
    b2Body& box2d = body->Box2D();
    // A parked body kept its mass; only a change since then calls for it again.
    const bool rotationChanged = box2d.IsFixedRotation() != freezeRotation;
    const bool massChanged = body->SetType(type) || massStale || rotationChanged;
    box2d.SetGravityScale(gravityScale);
    box2d.SetFixedRotation(freezeRotation);
    body->SetLinearVelocity(velocity);
    body->SetAngularVelocity(angularVelocity * MathUtil::Deg2Rad);
    if (massChanged) {
        ApplyMass();
    }
}

void Rigidbody::ReleaseDisabledColliders() {
    const std::vector<Collider*>& attached = body->Colliders();
    // Backwards, because a collider that lets go leaves the list.
    for (std::size_t i = attached.size(); i-- > 0;) {
        attached[i]->Reattach();
    }
}

void Rigidbody::ReattachColliders() {
    for (Collider* collider : GetObject().GetComponents<Collider>()) {
        collider->Reattach();
    }
}

}  // namespace engine
