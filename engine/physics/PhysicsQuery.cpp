/*
 * Answers line, ray and circle queries by gathering candidate fixtures through FixtureVisitor,
 * mapping each to its collider, and filtering by layer. Casts first ask which colliders contain
 * the start, since those count as hits at distance 0, and then walk the segment. Bodies whose move
 * has not reached Box2D are left out of the world pass of a line cast and tested from the caller's
 * list at their own transforms instead. Results are ordered with collider ids breaking ties, so
 * they do not depend on Box2D's visiting order.
 */
#include "engine/physics/PhysicsQuery.h"

#include <algorithm>
#include <cstddef>

#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixtureVisitor.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/SlotSet.h"
#include "engine/physics/UnsyncedBody.h"

namespace engine {
namespace {

// Room for the hits of a typical cast at once, rather than growing one by one from 1.
constexpr std::size_t FirstCapacity = 16;

b2Vec2 ToBox2D(Vector2 value) { return {value.x, value.y}; }

Vector2 FromBox2D(const b2Vec2& value) { return {value.x, value.y}; }

// The AllLayers shortcut also accepts an object whose layer is out of range, for which MaskOf
// gives 0. Otherwise one shared bit is enough: layer 3 is bit 8, so mask 12 accepts it.
bool InMask(const Collider& collider, LayerMask mask) {
    return mask == Layers::AllLayers || (Layers::MaskOf(collider.GetObject().Layer()) & mask) != 0;
}

bool ById(const Collider* a, const Collider* b) { return a->Id() < b->Id(); }

// Only a collider of several pieces can be met twice by one query.
void AddOnce(std::vector<Collider*>& found, Collider& collider) {
    // The count is checked first so that single-piece colliders skip the linear search.
    if (collider.FixtureCount() > 1 && std::find(found.begin(), found.end(), &collider) != found.end()) {
        return;
    }
    found.push_back(&collider);
}

b2AABB Around(Vector2 center, float halfExtent) {
    b2AABB box;
    box.lowerBound = ToBox2D(center - Vector2{halfExtent, halfExtent});
    box.upperBound = ToBox2D(center + Vector2{halfExtent, halfExtent});
    return box;
}

}  // namespace

std::vector<RaycastHit> PhysicsQuery::LineCastAll(Vector2 from, Vector2 to, LayerMask mask, std::span<const UnsyncedBody> moved) const {
    const Vector2 delta = to - from;
    const float length = delta.Magnitude();
    // Hits that start inside a shape have no surface normal, so they get the direction back along
    // the line: a delta of (3, 4) gives (-0.6, -0.8). A zero-length line gets a zero normal and
    // skips the segment pass.
    const Vector2 backward = length > 0.0f ? delta * (-1.0f / length) : Vector2{};
    std::vector<RaycastHit> hits;
    for (Collider* collider : CollidersContaining(from, mask, moved)) {
        hits.push_back({from, backward, 0.0f, 0.0f, collider});
    }
    // Kept as a count, not an iterator, because later hits may reallocate the vector.
    const auto inside = static_cast<std::ptrdiff_t>(hits.size());
    if (length > 0.0f) {
        auto report = [&](b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            Collider& collider = ShapeBuilder::OwnerOf(fixture);
            if (!InMask(collider, mask)) {
                // In Box2D's ray cast convention, -1 ignores the fixture and 1 goes on with the
                // full length, so farther hits are still found.
                return -1.0f;
            }
            auto same = [&](const RaycastHit& hit) { return hit.collider == &collider; };
            // A collider that holds the start already has its hit at distance 0; its outline must
            // not add a second one.
            if (std::any_of(hits.begin(), hits.begin() + inside, same)) {
                return 1.0f;
            }
            if (collider.FixtureCount() > 1) {
                if (auto met = std::find_if(hits.begin(), hits.end(), same); met != hits.end()) {
                    // Pieces may arrive in any order, so the entry point nearest the start
                    // replaces a farther one: 0.2 after 0.6 wins.
                    if (fraction < met->fraction) {
                        *met = RaycastHit{FromBox2D(point), FromBox2D(normal), fraction * length, fraction, &collider};
                    }
                    return 1.0f;
                }
            }
            if (hits.capacity() < FirstCapacity) {
                hits.reserve(FirstCapacity);
            }
            hits.emplace_back(FromBox2D(point), FromBox2D(normal), fraction * length, fraction, &collider);
            return 1.0f;
        };
        const b2Vec2 start = ToBox2D(from);
        const b2Vec2 end = ToBox2D(to);
        FixtureVisitor::OnSegment(*world, start, end, [&](b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            // Box2D has an unsynced body at its old place; the loop below casts against it at its
            // new one.
            return IsUnsynced(ShapeBuilder::OwnerOf(fixture)) ? -1.0f : report(fixture, point, normal, fraction);
        });
        for (const UnsyncedBody& body : moved) {
            FixtureVisitor::OnSegment(*body.body, body.transform, start, end, report);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->Id() < b.collider->Id();
    });
    return hits;
}

std::optional<RaycastHit> PhysicsQuery::RayCast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) const {
    const Vector2 unit = direction.Normalized();
    // Tested before the direction and distance, so even a zero direction reports a collider around
    // the origin. The list is sorted by id, so the front is the lowest.
    if (const std::vector<Collider*> inside = CollidersContaining(origin, mask, {}); !inside.empty()) {
        return RaycastHit{origin, -unit, 0.0f, 0.0f, inside.front()};
    }
    // The negated comparison turns away a NaN distance too.
    if (unit == Vector2::Zero() || !(distance > 0.0f)) {
        return std::nullopt;
    }
    std::optional<RaycastHit> nearest;
    FixtureVisitor::OnSegment(*world, ToBox2D(origin), ToBox2D(origin + unit * distance), [&](b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        Collider& collider = ShapeBuilder::OwnerOf(fixture);
        if (!InMask(collider, mask)) {
            return -1.0f;
        }
        const bool nearer = !nearest || fraction < nearest->fraction || (fraction == nearest->fraction && collider.Id() < nearest->collider->Id());
        if (nearer) {
            nearest = RaycastHit{FromBox2D(point), FromBox2D(normal), fraction * distance, fraction, &collider};
        }
        // Returning the fraction clips the ray there, so shapes beyond this hit need no further
        // testing.
        return fraction;
    });
    return nearest;
}

std::vector<Collider*> PhysicsQuery::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) const {
    std::vector<Collider*> found;
    // Rejects negative and NaN radii; a radius of 0 still tests the centre point.
    if (!(radius >= 0.0f)) {
        return found;
    }
    b2CircleShape circle;
    circle.m_radius = radius;
    const b2Transform placed(ToBox2D(center), b2Rot(0.0f));
    FixtureVisitor::InBox(*world, Around(center, radius), [&](b2Fixture& fixture) {
        Collider& collider = ShapeBuilder::OwnerOf(fixture);
        // The box search only narrows the candidates; this is the exact test, made at Box2D's own
        // transforms.
        if (InMask(collider, mask) && b2TestOverlap(&circle, 0, fixture.GetShape(), 0, placed, fixture.GetBody()->GetTransform())) {
            AddOnce(found, collider);
        }
    });
    std::sort(found.begin(), found.end(), ById);
    return found;
}

std::vector<Collider*> PhysicsQuery::CollidersContaining(Vector2 point, LayerMask mask, std::span<const UnsyncedBody> moved) const {
    std::vector<Collider*> found;
    const b2Vec2 at = ToBox2D(point);
    auto test = [&](b2Fixture& fixture, const b2Transform& placed) {
        Collider& collider = ShapeBuilder::OwnerOf(fixture);
        // Box2D's edge and chain shapes contain no point, so a start within an outline made of
        // them is not inside.
        if (InMask(collider, mask) && fixture.GetShape()->TestPoint(placed, at)) {
            AddOnce(found, collider);
        }
    };
    const b2AABB box = Around(point, 0.0f);
    FixtureVisitor::InBox(*world, box, [&](b2Fixture& fixture) {
        if (!IsUnsynced(ShapeBuilder::OwnerOf(fixture))) {
            test(fixture, fixture.GetBody()->GetTransform());
        }
    });
    for (const UnsyncedBody& body : moved) {
        FixtureVisitor::InBox(*body.body, body.transform, box, [&](b2Fixture& fixture) { test(fixture, body.transform); });
    }
    std::sort(found.begin(), found.end(), ById);
    return found;
}

// Looks the body up by its registry slot, so the collider must have a body.
bool PhysicsQuery::IsUnsynced(const Collider& collider) const { return unsynced->Contains(collider.Body()->RegistrySlot()); }

}  // namespace engine
