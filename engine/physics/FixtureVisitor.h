#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

/// Runs a lambda over the Box2D fixtures in a box or along a segment of a world. Fixtures of a
/// collider that is not in the simulation (one being disabled while its body is still in the
/// broad phase) are passed over.
class FixtureVisitor {
public:
    /// Calls `visit(b2Fixture&)` for every fixture whose broad-phase box overlaps `box`.
    template <class Visit>
    static void InBox(const b2World& world, const b2AABB& box, Visit visit);
    /// Calls `report(b2Fixture&, point, normal, fraction)` for fixtures the segment meets; it
    /// returns what Box2D expects: −1 to skip the fixture, 0 to stop, a fraction to clip the
    /// segment there, 1 to go on.
    template <class Report>
    static void OnSegment(const b2World& world, const b2Vec2& from, const b2Vec2& to, Report report);
};

template <class Visit>
void FixtureVisitor::InBox(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback final : b2QueryCallback {
        explicit Callback(Visit& v) : visit(&v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (ShapeBuilder::OwnerOf(*fixture).IsInSimulation()) {
                (*visit)(*fixture);
            }
            return true;
        }
        Visit* visit;
    } callback(visit);
    world.QueryAABB(&callback, box);
}

template <class Report>
void FixtureVisitor::OnSegment(const b2World& world, const b2Vec2& from, const b2Vec2& to, Report report) {
    struct Callback final : b2RayCastCallback {
        explicit Callback(Report& r) : report(&r) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            if (!ShapeBuilder::OwnerOf(*fixture).IsInSimulation()) {
                return -1.0f;
            }
            return (*report)(*fixture, point, normal, fraction);
        }
        Report* report;
    } callback(report);
    world.RayCast(&callback, from, to);
}

}  // namespace engine
