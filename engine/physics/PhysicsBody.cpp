#include "engine/physics/PhysicsBody.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

b2BodyType ToBox2D(const Rigidbody* rigidbody) {
    if (rigidbody == nullptr) {
        return b2_staticBody;
    }
    switch (rigidbody->BodyType()) {
    case RigidbodyType::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType::Static:
        break;
    }
    return b2_staticBody;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, SceneObject& owner, Rigidbody* ownerBody)
    : physics(&world), object(&owner), rigidbody(ownerBody) {
    const Transform& transform = owner.GetTransform();
    position = transform.Position().XY();
    rotation = transform.Rotation();
    scale = transform.LossyScale().XY();
    layer = owner.Layer();

    b2BodyDef definition;
    definition.type = ToBox2D(rigidbody);
    definition.position.Set(position.x, position.y);
    definition.angle = rotation * MathUtil::Deg2Rad;
    body = world.Box2D().CreateBody(&definition);
    bodyPosition = {body->GetPosition().x, body->GetPosition().y};
    bodyAngle = body->GetAngle();
    world.Register(*this);
}

PhysicsBody::~PhysicsBody() {
    physics->Unregister(*this);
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
    const Transform& transform = object->GetTransform();
    const Vector2 nowPosition = transform.Position().XY();
    const float nowRotation = transform.Rotation();
    if (nowPosition != position || nowRotation != rotation) {
        position = nowPosition;
        rotation = nowRotation;
        body->SetTransform(b2Vec2(position.x, position.y), rotation * MathUtil::Deg2Rad);
        bodyPosition = position;
        bodyAngle = body->GetAngle();
    }

    const Vector2 nowScale = transform.LossyScale().XY();
    const bool rescaled = nowScale != scale;
    scale = nowScale;
    bool rebuilt = false;
    for (Collider* collider : colliders) {
        if (rescaled || collider->HasShapeChanged()) {
            collider->RebuildShapes();
            rebuilt = true;
        }
    }
    if (rebuilt) {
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
    position = transform.Position().XY();
    rotation = transform.Rotation();
}

void PhysicsBody::ShapesChanged() {
    if (rigidbody != nullptr) {
        rigidbody->ApplyMass();
    }
}

}  // namespace engine
