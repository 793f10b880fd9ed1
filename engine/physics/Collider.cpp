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

bool Collider::IsInSimulation() const {
    return registered && body != nullptr && !fixtures.empty() && body->Box2D().IsEnabled();
}

void Collider::OnEnable() {
    if (physics == nullptr) {
        physics = &PhysicsWorld::Of(GetWorld());
    }
    id = physics->Register(*this);
    registered = true;
    if (body != nullptr && body == WantedBody()) {
        // Parked with its object: a rigidbody's body came back with the rigidbody.
        if (ownBody != nullptr) {
            ownBody->Unpark(true);
        }
        return;
    }
    Detach();
    Attach();
}

void Collider::OnDisable() {
    if (!registered) {
        return;
    }
    if (GetObject().IsActiveInScene()) {
        // Disabled on its own: the shape leaves a body that stays in the simulation.
        Detach();
    } else if (ownBody != nullptr) {
        ownBody->Park();
    }
    physics->Unregister(*this);
    registered = false;
    // Last, because the other objects' exit handlers may run any game code, queries included.
    physics->Triggers().Forget(*this);
}

void Collider::OnDestroy() { Detach(); }

bool Collider::WorldBounds(Vector2& min, Vector2& max) {
    if (physics == nullptr || !IsInSimulation()) {
        return false;
    }
    physics->SyncTransforms();
    if (fixtures.empty()) {
        return false;
    }
    b2AABB box;
    box.lowerBound = b2Vec2(b2_maxFloat, b2_maxFloat);
    box.upperBound = b2Vec2(-b2_maxFloat, -b2_maxFloat);
    for (const b2Fixture* fixture : fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB piece;
            shape.ComputeAABB(&piece, fixture->GetBody()->GetTransform(), child);
            box.Combine(piece);
        }
    }
    min = Vector2{box.lowerBound.x, box.lowerBound.y};
    max = Vector2{box.upperBound.x, box.upperBound.y};
    return true;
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
    if (!registered) {
        // A parked shape waits only for the collider's own enable.
        if (!IsActiveAndEnabled()) {
            Detach();
        }
        return;
    }
    if (body != nullptr && body == WantedBody()) {
        return;
    }
    Detach();
    if (GetObject().IsActiveInScene()) {
        Attach();
    }
}

void Collider::BodyDestroyed() {
    ++shapeVersion;
    fixtures.clear();
    body = nullptr;
}

PhysicsBody* Collider::WantedBody() const {
    // A shape on the body of an enabled rigidbody stays there, known without a component search.
    if (body != nullptr && body->GetRigidbody() != nullptr && body->GetRigidbody()->Body() == body) {
        return body;
    }
    const Rigidbody* rigidbody = GetComponent<Rigidbody>();
    if (rigidbody != nullptr && rigidbody->Body() != nullptr) {
        return rigidbody->Body();
    }
    return ownBody.get();
}

void Collider::Attach() {
    body = WantedBody();
    if (body == nullptr) {
        ownBody = std::make_unique<PhysicsBody>(*physics, GetObject(), nullptr);
        body = ownBody.get();
        if (Rigidbody* rigidbody = GetComponent<Rigidbody>()) {
            rigidbody->ColliderMovedOff();
        }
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
    ++shapeVersion;
    for (b2Fixture* fixture : fixtures) {
        body->Box2D().DestroyFixture(fixture);
    }
    fixtures.clear();
}

}  // namespace engine
