#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/SegmentClearance.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/physics/UnsyncedBody.h"

namespace engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

// Each registered item remembers its slot, so leaving is a swap with the last item.
template <class Item>
void AddToRegistry(std::vector<Item*>& registry, Item& item) {
    item.SetRegistrySlot(registry.size());
    registry.push_back(&item);
}

template <class Item>
void RemoveFromRegistry(std::vector<Item*>& registry, const Item& item) {
    const std::size_t slot = item.RegistrySlot();
    Item* last = registry.back();
    registry[slot] = last;
    last->SetRegistrySlot(slot);
    registry.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter(std::make_unique<LayerContactFilter>(layers)),
      world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      query(std::make_unique<PhysicsQuery>(*world, changedBodies)),
      triggers(std::make_unique<TriggerTracker>(layers)) {
    world->SetContactFilter(filter.get());
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Of(World::Current()); }

PhysicsWorld& PhysicsWorld::Of(const World& owner) {
    PhysicsWorld* physics = owner.GetSystem<PhysicsWorld>();
    if (physics == nullptr) {
        throw std::logic_error("the world has no physics: add a PhysicsWorld system before enabling colliders");
    }
    return *physics;
}

Vector2 PhysicsWorld::Gravity() const {
    const b2Vec2 gravity = world->GetGravity();
    return {gravity.x, gravity.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) { world->SetGravity({gravity.x, gravity.y}); }

std::vector<RaycastHit> PhysicsWorld::LineCastAll(Vector2 from, Vector2 to, LayerMask mask) {
    // Pushing a moved body in re-inserts its broad-phase entries, which costs far more than
    // meeting its few shapes where they now are; the next step pushes it in anyway.
    if (MarksMissMoves()) {
        SyncTransforms();
    }
    unsynced.clear();
    const SegmentClearance segment(from, to);
    changedBodies.ForEach([&](std::size_t slot) {
        PhysicsBody& body = *bodies[slot];
        // Most moved bodies lie far from the segment, told by their place alone; their stale
        // broad-phase entries are passed over all the same.
        if (!body.PendingShapesClear(segment)) {
            unsynced.push_back({&body.Box2D(), body.PendingTransform()});
        }
    });
    return query->LineCastAll(from, to, mask, unsynced);
}

std::optional<RaycastHit> PhysicsWorld::RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    SyncTransforms();
    return query->RayCast(origin, direction, distance, mask);
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    SyncTransforms();
    return query->OverlapCircleAll(center, radius, mask);
}

bool PhysicsWorld::MarksMissMoves() const {
    return !bodies.empty() && !bodies.front()->GetObject().GetWorld().CachesEnabled();
}

void PhysicsWorld::SyncTransforms() {
    if (MarksMissMoves()) {
        changedBodies.Clear();
        for (PhysicsBody* body : bodies) {
            body->SyncFromTransform();
        }
        return;
    }
    SyncChanged(false);
}

void PhysicsWorld::SyncChanged(bool movesMayWait) {
    // The changed bodies lie far apart and have mostly left the cache since the frame moved them:
    // the next one's memory is asked for while this one syncs, so that the waits overlap.
    changed.clear();
    changedBodies.TakeAll([&](std::size_t slot) { changed.push_back(bodies[slot]); });
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (i + 1 < changed.size()) {
            changed[i + 1]->PrefetchForSync();
        }
        // A body whose move waits stays marked, so that a line cast meets it where it now is.
        if (!changed[i]->SyncFromTransform(movesMayWait)) {
            MarkChanged(changed[i]->RegistrySlot());
        }
    }
}

bool PhysicsWorld::AnyBodyPairs() const {
    return std::any_of(bodies.begin(), bodies.end(), [](const PhysicsBody* body) { return body->PairsInBox2D(); });
}

void PhysicsWorld::PhysicsStep(float fixedDelta) {
    if (MarksMissMoves()) {
        SyncTransforms();
    } else {
        // Box2D pairs a moved body with dynamic solid ones only; while there are none, a move that
        // nothing in Box2D could meet may wait for a query.
        SyncChanged(!AnyBodyPairs());
    }
    world->Step(fixedDelta, VelocityIterations, PositionIterations);
    const Vector2 gravity = Gravity();
    for (PhysicsBody* body : bodies) {
        body->Integrate(fixedDelta, gravity);
        body->SyncToTransform();
    }
    // The colliders' world tells whether its caches are on; a world without colliders has nothing to track.
    triggers->Update(colliders, !colliders.empty() && !colliders.front()->GetWorld().CachesEnabled());
}

std::uint32_t PhysicsWorld::Register(Collider& collider) {
    AddToRegistry(colliders, collider);
    return ++lastColliderId;
}

void PhysicsWorld::Unregister(Collider& collider) { RemoveFromRegistry(colliders, collider); }

void PhysicsWorld::Register(PhysicsBody& body) {
    AddToRegistry(bodies, body);
    changedBodies.Cover(bodies.size());
    body.GetObject().AddWatcher(body);
}

void PhysicsWorld::Unregister(PhysicsBody& body) {
    body.GetObject().RemoveWatcher(body);
    changedBodies.MoveLastInto(body.RegistrySlot(), bodies.size() - 1);
    RemoveFromRegistry(bodies, body);
}

}  // namespace engine
