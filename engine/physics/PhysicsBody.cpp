#include "engine/physics/PhysicsBody.h"

#include <cstddef>
#include <cstdint>

#include <box2d/box2d.h>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SegmentClearance.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType type) {
    switch (type) {
    case RigidbodyType::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType::Static:
        break;
    }
    return b2_staticBody;
}

// Asks for the cache lines of an object of the given size, without waiting for them: one line
// more than the size needs, for an object that starts part-way into one.
template <std::size_t Size>
void PrefetchLines(const void* start) {
    constexpr std::uintptr_t Line = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(Line - 1);
    for (std::uintptr_t line = 0; line <= Size / Line; ++line) {
        __builtin_prefetch(reinterpret_cast<const void*>(first + line * Line));
    }
}

// The farthest corner from the body's origin of any piece's box in body space, so every point of
// every shape lies within that distance of the origin however the body is turned.
float ReachOf(const b2Body& body) {
    b2Transform origin;
    origin.SetIdentity();
    float reach = 0.0f;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, origin, child);
            const float x = b2Max(b2Abs(box.lowerBound.x), b2Abs(box.upperBound.x));
            const float y = b2Max(b2Abs(box.lowerBound.y), b2Abs(box.upperBound.y));
            reach = b2Max(reach, b2Sqrt(x * x + y * y));
        }
    }
    return reach;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, SceneObject& owner, Rigidbody* ownerBody)
    : physics(&world), object(&owner), rigidbody(ownerBody) {
    pose = ReadPose();
    layer = owner.Layer();
    syncedChanges = owner.GetTransform().ChangeCount();

    b2BodyDef definition;
    definition.position.Set(pose.position.x, pose.position.y);
    definition.angle = pose.rotation * MathUtil::Deg2Rad;
    body = world.Box2D().CreateBody(&definition);
    bodyPosition = {body->GetPosition().x, body->GetPosition().y};
    bodyAngle = body->GetAngle();
    world.Register(*this);
}

PhysicsBody::~PhysicsBody() {
    if (!parked) {
        physics->Unregister(*this);
    }
    for (Collider* collider : colliders) {
        collider->BodyDestroyed();
    }
    physics->Box2D().DestroyBody(body);
}

void PhysicsBody::Attach(Collider& collider) {
    colliders.push_back(&collider);
    collider.RebuildShapes();
    ShapesChanged();
}

void PhysicsBody::Detach(Collider& collider) {
    std::erase(colliders, &collider);
    ShapesChanged();
}

void PhysicsBody::MarkShapeChanged() {
    shapeChanged = true;
    // A parked body catches up when it comes back.
    if (!parked) {
        physics->MarkChanged(registrySlot);
    }
}

void PhysicsBody::ObjectChanged() { physics->MarkChanged(registrySlot); }

bool PhysicsBody::SyncFromTransform(bool moveMayWait) {
    if (!moveMayWait) {
        CatchUp();
    }
    const std::uint32_t changes = object->GetTransform().ChangeCount();
    if (changes == syncedChanges && !shapeChanged && object->Layer() == layer && object->GetWorld().CachesEnabled()) {
        return !waiting;
    }
    syncedChanges = changes;
    const Pose now = ReadPose();
    const bool rescaled = now.scale != pose.scale;
    // Only a plain move may wait: the rest is worked out from the body's place in Box2D.
    const bool plainMove = !rescaled && !shapeChanged && object->Layer() == layer;
    if (!plainMove) {
        CatchUp();
    }
    if (now.position != pose.position || now.rotation != pose.rotation) {
        const b2Vec2 position(now.position.x, now.position.y);
        const float angle = AngleOf(now);
        waiting = moveMayWait && plainMove && MayMoveWait();
        if (waiting) {
            waitingTransform = {position, b2Rot(angle)};
            waitingAngle = angle;
            // The boxes Box2D would keep after the push: each the sweep from the pose to the same pose.
            waitingBoxes.clear();
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
                fixture->GetShape()->ComputeAABB(&waitingBoxes.emplace_back(), waitingTransform, 0);
            }
        } else {
            body->SetTransform(position, angle);
            bodyPosition = now.position;
            bodyAngle = body->GetAngle();
        }
        // A body put to sleep where it lay must notice that it was moved away from there; one that
        // only the transform moves has nothing to solve, and sleeps until something else wakes it.
        SetAwake(!IsMovedOnlyByTransform());
    }
    pose = now;
    if (rescaled || shapeChanged) {
        shapeChanged = false;
        for (Collider* collider : colliders) {
            if (rescaled || collider->HasShapeChanged()) {
                collider->RebuildShapes();
            }
        }
        ShapesChanged();
    }

    if (object->Layer() != layer) {
        layer = object->Layer();
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    return !waiting;
}

void PhysicsBody::CatchUp() {
    if (!waiting) {
        return;
    }
    waiting = false;
    body->SetTransform(waitingTransform.p, waitingAngle);
    bodyPosition = {waitingTransform.p.x, waitingTransform.p.y};
    bodyAngle = body->GetAngle();
}

b2Transform PhysicsBody::PendingTransform() {
    const Pose now = object->GetTransform().ChangeCount() != syncedChanges ? ReadPose() : pose;
    if (shapeChanged || now.scale != pose.scale) {
        SyncFromTransform();
    } else if (now.position != pose.position || now.rotation != pose.rotation) {
        return {b2Vec2(now.position.x, now.position.y), b2Rot(AngleOf(now))};
    }
    return ShapeTransform();
}

b2Transform PhysicsBody::ShapeTransform() const { return waiting ? waitingTransform : body->GetTransform(); }

const b2AABB& PhysicsBody::FixtureBox(const b2Fixture& fixture) const {
    if (!waiting) {
        return fixture.GetAABB(0);
    }
    // A change of shapes pushes the move first, so the list is the one the boxes were made for.
    std::size_t index = 0;
    for (const b2Fixture* listed = body->GetFixtureList(); listed != &fixture; listed = listed->GetNext()) {
        ++index;
    }
    return waitingBoxes[index];
}

bool PhysicsBody::PairsInBox2D() const { return body->GetType() == b2_dynamicBody && body->IsEnabled() && HasSolidShape(); }

bool PhysicsBody::PendingShapesClear(const SegmentClearance& segment) const {
    // The shapes' reach holds only while the next sync keeps them.
    if (shapeChanged) {
        return false;
    }
    if (object->GetTransform().ChangeCount() == syncedChanges) {
        const b2Vec2 at = ShapeTransform().p;
        return segment.Clears({at.x, at.y}, shapeReach);
    }
    const Place now = ReadPlace();
    return now.scale == pose.scale && segment.Clears(now.position, shapeReach);
}

void PhysicsBody::PrefetchForSync() const {
    PrefetchLines<sizeof(Transform)>(&object->GetTransform());
    PrefetchLines<sizeof(b2Body)>(body);
}

void PhysicsBody::SyncToTransform() {
    if (body->GetType() == b2_staticBody) {
        return;
    }
    const b2Vec2 nowPosition = body->GetPosition();
    const float nowAngle = body->GetAngle();
    if (nowPosition.x == bodyPosition.x && nowPosition.y == bodyPosition.y && nowAngle == bodyAngle) {
        return;
    }
    Transform& transform = object->GetTransform();
    const Vector3 position{nowPosition.x, nowPosition.y, transform.Position().z};
    if (nowAngle != bodyAngle) {
        transform.SetPositionAndRotation(position, nowAngle * MathUtil::Rad2Deg);
    } else {
        transform.SetPosition(position);
    }
    bodyPosition = {nowPosition.x, nowPosition.y};
    bodyAngle = nowAngle;
    pose = ReadPose();
    // The body is where the transform now is: nothing to push back in, so the next sync need not
    // look at it for this write (a write of another object still marks it).
    syncedChanges = transform.ChangeCount();
    physics->MarkSynced(registrySlot);
}

void PhysicsBody::Park() {
    if (parked) {
        return;
    }
    parked = true;
    UpdateEnabled();
    physics->Unregister(*this);
}

void PhysicsBody::Unpark(bool value) {
    if (!parked) {
        return;
    }
    parked = false;
    simulated = value;
    physics->Register(*this);
    // Caught up while out of the broad phase, so the shapes go back in once, at their new place.
    body->SetEnabled(false);
    SyncFromTransform();
    UpdateEnabled();
    SetAwake(true);
}

void PhysicsBody::SetSimulated(bool value) {
    simulated = value;
    UpdateEnabled();
}

bool PhysicsBody::IsMovedHere() const {
    return rigidbody != nullptr && body->GetFixtureList() == nullptr && simulated && !parked &&
           object->GetWorld().CachesEnabled();
}

void PhysicsBody::UpdateEnabled() { body->SetEnabled(!parked && simulated && !IsMovedHere()); }

bool PhysicsBody::SetType(RigidbodyType type) {
    const b2BodyType wanted = ToBox2D(type);
    if (body->GetType() == wanted) {
        return false;
    }
    CatchUp();
    // Box2D wakes a body whose type changes and drops its pushes.
    body->SetType(wanted);
    force = {};
    torque = 0.0f;
    sleepTime = 0.0f;
    return true;
}

void PhysicsBody::SetLinearVelocity(Vector2 value) {
    CatchUp();
    if (value.x * value.x + value.y * value.y > 0.0f && body->GetType() != b2_staticBody) {
        sleepTime = 0.0f;
    }
    body->SetLinearVelocity({value.x, value.y});
}

void PhysicsBody::SetAngularVelocity(float radiansPerSecond) {
    CatchUp();
    if (radiansPerSecond * radiansPerSecond > 0.0f && body->GetType() != b2_staticBody) {
        sleepTime = 0.0f;
    }
    body->SetAngularVelocity(radiansPerSecond);
}

void PhysicsBody::AddForce(Vector2 push, bool impulse) {
    if (impulse) {
        WakeForPush();
        body->ApplyLinearImpulseToCenter({push.x, push.y}, false);
    } else if (!IsMovedHere()) {
        body->ApplyForceToCenter({push.x, push.y}, true);
    } else if (body->GetType() == b2_dynamicBody) {
        WakeForPush();
        force = force + push;
    }
}

void PhysicsBody::AddTorque(float turn, bool impulse) {
    if (impulse) {
        WakeForPush();
        body->ApplyAngularImpulse(turn, false);
    } else if (!IsMovedHere()) {
        body->ApplyTorque(turn, true);
    } else if (body->GetType() == b2_dynamicBody) {
        WakeForPush();
        torque += turn;
    }
}

void PhysicsBody::WakeForPush() {
    if (body->GetType() == b2_dynamicBody && !body->IsAwake()) {
        SetAwake(true);
    }
}

void PhysicsBody::SetAwake(bool awake) {
    body->SetAwake(awake);
    if (body->GetType() == b2_staticBody) {
        return;
    }
    sleepTime = 0.0f;
    if (!awake) {
        force = {};
        torque = 0.0f;
    }
}

void PhysicsBody::Integrate(float fixedDelta, Vector2 gravity) {
    if (!IsMovedHere() || !body->IsAwake() || body->GetType() == b2_staticBody) {
        force = {};
        torque = 0.0f;
        return;
    }
    // Box2D's island solve for a body alone, step for step and in its float order.
    const float h = fixedDelta;
    b2Vec2 c = body->GetWorldCenter();
    float a = body->GetAngle();
    b2Vec2 v = body->GetLinearVelocity();
    float w = body->GetAngularVelocity();
    if (body->GetType() == b2_dynamicBody) {
        const float invMass = 1.0f / body->GetMass();
        const float inertia = body->GetInertia();
        const float invI = inertia > 0.0f ? 1.0f / inertia : 0.0f;
        v += h * invMass * (body->GetGravityScale() * body->GetMass() * b2Vec2(gravity.x, gravity.y) + b2Vec2(force.x, force.y));
        w += h * invI * torque;
        v *= 1.0f / (1.0f + h * body->GetLinearDamping());
        w *= 1.0f / (1.0f + h * body->GetAngularDamping());
    }
    const b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
        v *= b2_maxTranslation / translation.Length();
    }
    const float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) {
        w *= b2_maxRotation / b2Abs(rotation);
    }
    c += h * v;
    a += h * w;
    body->SetTransform(c, a);
    body->SetLinearVelocity(v);
    body->SetAngularVelocity(w);
    force = {};
    torque = 0.0f;

    if (!physics->Box2D().GetAllowSleeping()) {
        return;
    }
    constexpr float linearTolerance = b2_linearSleepTolerance * b2_linearSleepTolerance;
    constexpr float angularTolerance = b2_angularSleepTolerance * b2_angularSleepTolerance;
    if (!body->IsSleepingAllowed() || w * w > angularTolerance || b2Dot(v, v) > linearTolerance) {
        sleepTime = 0.0f;
    } else {
        sleepTime += h;
    }
    if (sleepTime >= b2_timeToSleep) {
        SetAwake(false);
    }
}

bool PhysicsBody::MayMoveWait() const {
    if (!body->IsEnabled() || body->GetFixtureList() == nullptr || HasSolidShape()) {
        return false;
    }
    return body->GetType() == b2_staticBody || IsMovedOnlyByTransform();
}

bool PhysicsBody::HasSolidShape() const {
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) {
            return true;
        }
    }
    return false;
}

bool PhysicsBody::IsMovedOnlyByTransform() const {
    // Kinematic bodies pair up with dynamic ones only; a body in such a contact stays awake so
    // that the other side notices the move.
    return body->GetType() == b2_kinematicBody && body->GetLinearVelocity() == b2Vec2_zero &&
           body->GetAngularVelocity() == 0.0f && body->GetContactList() == nullptr;
}

PhysicsBody::Pose PhysicsBody::ReadPose() const {
    const Transform& transform = object->GetTransform();
    const Place place = ReadPlace();
    return {place.position, object->Parent() == nullptr ? transform.LocalRotation() : transform.Rotation(), place.scale};
}

PhysicsBody::Place PhysicsBody::ReadPlace() const {
    const Transform& transform = object->GetTransform();
    // A root object skips the parent walk.
    if (object->Parent() == nullptr) {
        return {transform.LocalPosition().XY(), transform.LocalScale().XY()};
    }
    // The world position is the kept placement's translation, the same sum that Position works out
    // from the parent's.
    const Affine2D& placed = transform.LocalToWorld();
    return {{placed.tx, placed.ty}, transform.LossyScale().XY()};
}

float PhysicsBody::AngleOf(const Pose& placed) { return placed.rotation * MathUtil::Deg2Rad; }

void PhysicsBody::ShapesChanged() {
    CatchUp();
    shapeReach = ReachOf(*body);
    UpdateEnabled();
    SetAwake(true);
    if (rigidbody != nullptr) {
        rigidbody->ApplyMass();
    }
}

}  // namespace engine
