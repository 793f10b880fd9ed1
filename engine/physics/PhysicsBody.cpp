#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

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

void PhysicsBody::SyncFromTransform() {
    const std::uint32_t changes = object->GetTransform().ChangeCount();
    if (changes == syncedChanges && !shapeChanged && object->Layer() == layer && object->GetWorld().CachesEnabled()) {
        return;
    }
    syncedChanges = changes;
    const Pose now = ReadPose();
    if (now.position != pose.position || now.rotation != pose.rotation) {
        body->SetTransform(b2Vec2(now.position.x, now.position.y), now.rotation * MathUtil::Deg2Rad);
        // A body put to sleep where it lay must notice that it was moved away from there; one that
        // only the transform moves has nothing to solve, and sleeps until something else wakes it.
        body->SetAwake(!IsMovedOnlyByTransform());
        bodyPosition = now.position;
        bodyAngle = body->GetAngle();
    }
    const bool rescaled = now.scale != pose.scale;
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
    transform.SetPosition({nowPosition.x, nowPosition.y, transform.Position().z});
    if (nowAngle != bodyAngle) {
        transform.SetRotation(nowAngle * MathUtil::Rad2Deg);
    }
    bodyPosition = {nowPosition.x, nowPosition.y};
    bodyAngle = nowAngle;
    pose = ReadPose();
    // The body is where the transform now is: nothing to push back in.
    syncedChanges = transform.ChangeCount();
}

void PhysicsBody::Park() {
    if (parked) {
        return;
    }
    parked = true;
    body->SetEnabled(false);
    physics->Unregister(*this);
}

void PhysicsBody::Unpark(bool simulated) {
    if (!parked) {
        return;
    }
    parked = false;
    physics->Register(*this);
    // Caught up while out of the broad phase, so the shapes go back in once, at their new place.
    SyncFromTransform();
    body->SetEnabled(simulated);
    body->SetAwake(true);
}

bool PhysicsBody::IsMovedOnlyByTransform() const {
    // Kinematic bodies pair up with dynamic ones only; a body in such a contact stays awake so
    // that the other side notices the move.
    return body->GetType() == b2_kinematicBody && body->GetLinearVelocity() == b2Vec2_zero &&
           body->GetAngularVelocity() == 0.0f && body->GetContactList() == nullptr;
}

PhysicsBody::Pose PhysicsBody::ReadPose() const {
    const Transform& transform = object->GetTransform();
    // Every query reads every body, so a root object (the usual case) skips the parent walk.
    if (object->Parent() == nullptr) {
        return {transform.LocalPosition().XY(), transform.LocalRotation(), transform.LocalScale().XY()};
    }
    return {transform.Position().XY(), transform.Rotation(), transform.LossyScale().XY()};
}

void PhysicsBody::ShapesChanged() {
    body->SetAwake(true);
    if (rigidbody != nullptr) {
        rigidbody->ApplyMass();
    }
}

}  // namespace engine
