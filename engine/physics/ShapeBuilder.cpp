/*
 * Turns outlines given in body space into Box2D fixtures on one body. Each Add method drops what
 * is too small, fills a shape on the stack and passes it to Create, which attaches a fixture and
 * keeps its pointer until TakeFixtures moves the list out. Create also stores the collider's
 * address in the fixture's user data, where OwnerOf reads it back.
 */
#include "engine/physics/ShapeBuilder.h"

#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PolygonSplitter.h"

namespace engine {
namespace {

// Box2D needs a convex piece's area well above its float epsilon to find its centroid.
constexpr float MinimumArea = 1e-6f;

b2Vec2 ToBox2D(Vector2 point) { return {point.x, point.y}; }

}  // namespace

ShapeBuilder::ShapeBuilder(b2Body& target, Collider& owner) : body(&target), collider(&owner) {}

void ShapeBuilder::AddCircle(Vector2 center, float radius) {
    // Negating the comparison rejects a NaN radius along with zero and negative ones.
    if (!(radius > 0.0f)) {
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = radius;
    Create(circle);
}

void ShapeBuilder::AddBox(Vector2 center, Vector2 size) {
    const float width = std::fabs(size.x);
    const float height = std::fabs(size.y);
    if (!(width > b2_linearSlop && height > b2_linearSlop)) {
        return;
    }
    b2PolygonShape box;
    // SetAsBox takes half extents, so a size of 2 by 1 is passed as 1 and 0.5.
    box.SetAsBox(width * 0.5f, height * 0.5f, ToBox2D(center), 0.0f);
    Create(box);
}

void ShapeBuilder::AddPolygon(const std::vector<Vector2>& points) {
    for (const std::vector<Vector2>& piece : PolygonSplitter::Split(points, b2_linearSlop)) {
        if (PolygonSplitter::Area(piece) < MinimumArea) {
            continue;
        }
        std::vector<b2Vec2> corners;
        corners.reserve(piece.size());
        for (Vector2 corner : piece) {
            corners.push_back(ToBox2D(corner));
        }
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
        Create(polygon);
    }
}

void ShapeBuilder::AddEdge(Vector2 from, Vector2 to) {
    if (!(Vector2::Distance(from, to) > b2_linearSlop)) {
        return;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
    Create(edge);
}

std::vector<b2Fixture*> ShapeBuilder::TakeFixtures() { return std::move(fixtures); }

Collider& ShapeBuilder::OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void ShapeBuilder::Create(const b2Shape& shape) {
    b2FixtureDef definition;
    // CreateFixture clones the shape, so the caller's stack object only has to outlive this call.
    definition.shape = &shape;
    definition.density = 1.0f;
    definition.isSensor = collider->IsTrigger();
    definition.userData.pointer = reinterpret_cast<uintptr_t>(collider);
    fixtures.push_back(body->CreateFixture(&definition));
}

}  // namespace engine
