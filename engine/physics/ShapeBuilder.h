#pragma once

#include <vector>

#include "engine/core/Vector2.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class Collider;

/// Creates one collider's Box2D fixtures from outlines already in body space. Outlines too small
/// or too thin for Box2D to hold (under its linear slop of 0.005 units) are left out, so a
/// collider scaled down to nothing is simply absent.
class ShapeBuilder {
public:
    ShapeBuilder(b2Body& body, Collider& collider);

    void AddCircle(Vector2 center, float radius);
    /// An axis-aligned box of the full size given.
    void AddBox(Vector2 center, Vector2 size);
    /// Any simple outline in either winding; concave or many-cornered ones become several pieces.
    void AddPolygon(const std::vector<Vector2>& points);
    /// A two-sided segment.
    void AddEdge(Vector2 from, Vector2 to);
    std::vector<b2Fixture*> TakeFixtures();

    /// The collider that a fixture made here belongs to.
    static Collider& OwnerOf(b2Fixture& fixture);

private:
    void Create(const b2Shape& shape);

    b2Body* body;
    Collider* collider;
    std::vector<b2Fixture*> fixtures;
};

}  // namespace engine
