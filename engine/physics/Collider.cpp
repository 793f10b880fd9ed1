#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    trigger = value;
    MarkShapeChanged();
}

void Collider::SetOffset(Vector2 value) {
    offset = value;
    MarkShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const { return body != nullptr ? body->GetRigidbody() : nullptr; }

bool Collider::IsInSimulation() const { return body != nullptr && !fixtures.empty() && body->Box2D().IsEnabled(); }

void Collider::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Of(GetWorld());
    physics = &world;
    id = world.Register(*this);
    Attach();
}

void Collider::OnDisable() {
    if (physics == nullptr) {
        return;
    }
    PhysicsWorld& world = *physics;
    Detach();
    world.Unregister(*this);
    physics = nullptr;
    // Last, because the other objects' exit handlers may run any game code, queries included.
    world.Triggers().Forget(*this);
}

void Collider::MarkShapeChanged() {
    shapeChanged = true;
    if (body != nullptr) {
        body->MarkShapeChanged();
    }
}

void Collider::RebuildShapes() {
    DestroyFixtures();
    shapeChanged = false;
    if (body == nullptr) {
        return;
    }
    ShapeBuilder builder(body->Box2D(), *this);
    BuildShapes(builder, body->Scale());
    fixtures = builder.TakeFixtures();
}

void Collider::Reattach() {
    if (physics == nullptr) {
        return;
    }
    Detach();
    if (GetObject().IsActiveInScene()) {
        Attach();
    }
}

void Collider::Attach() {
    Rigidbody* rigidbody = GetComponent<Rigidbody>();
    if (rigidbody != nullptr && rigidbody->Body() != nullptr) {
        body = rigidbody->Body();
    } else {
        ownBody = std::make_unique<PhysicsBody>(*physics, GetObject(), nullptr);
        body = ownBody.get();
    }
    body->Attach(*this);
}

void Collider::Detach() {
    if (body == nullptr) {
        return;
    }
    DestroyFixtures();
    body->Detach(*this);
    body = nullptr;
    ownBody.reset();
}

void Collider::DestroyFixtures() {
    for (b2Fixture* fixture : fixtures) {
        body->Box2D().DestroyFixture(fixture);
    }
    fixtures.clear();
}

}  // namespace engine
