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

    // The same over one body placed at `placed` rather than where its broad-phase entries are:
    // a piece is looked at where its box there, widened by the broad phase's margin, meets the
    // box or the segment, and is reported as the world's search would report it.
    /// Calls `visit(b2Fixture&)`.
    template <class Visit>
    static void InBox(b2Body& body, const b2Transform& placed, const b2AABB& box, Visit visit);
    /// Calls `report(b2Fixture&, point, normal, fraction)`; what it returns is not looked at.
    template <class Report>
    static void OnSegment(b2Body& body, const b2Transform& placed, const b2Vec2& from, const b2Vec2& to, Report report);

private:
    /// Calls `visit(b2Fixture&, child, widened box)` for each piece of the body's fixtures in the simulation.
    template <class Visit>
    static void EachPiece(b2Body& body, const b2Transform& placed, Visit visit);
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

template <class Visit>
void FixtureVisitor::EachPiece(b2Body& body, const b2Transform& placed, Visit visit) {
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        if (!ShapeBuilder::OwnerOf(*fixture).IsInSimulation()) {
            continue;
        }
        const b2Shape& shape = *fixture->GetShape();
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, placed, child);
            box.lowerBound -= margin;
            box.upperBound += margin;
            visit(*fixture, child, box);
        }
    }
}

template <class Visit>
void FixtureVisitor::InBox(b2Body& body, const b2Transform& placed, const b2AABB& box, Visit visit) {
    EachPiece(body, placed, [&](b2Fixture& fixture, int32, const b2AABB& pieceBox) {
        if (b2TestOverlap(pieceBox, box)) {
            visit(fixture);
        }
    });
}

template <class Report>
void FixtureVisitor::OnSegment(b2Body& body, const b2Transform& placed, const b2Vec2& from, const b2Vec2& to, Report report) {
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1.0f;
    b2AABB segmentBox;
    segmentBox.lowerBound = b2Min(from, to);
    segmentBox.upperBound = b2Max(from, to);
    const b2Vec2 across = b2Cross(1.0f, to - from);
    EachPiece(body, placed, [&](b2Fixture& fixture, int32 child, const b2AABB& pieceBox) {
        // The box lies wholly to one side of the segment's line when its nearest corner does.
        const float apart = b2Abs(b2Dot(across, from - pieceBox.GetCenter())) - b2Dot(b2Abs(across), pieceBox.GetExtents());
        b2RayCastOutput output;
        if (!b2TestOverlap(pieceBox, segmentBox) || apart > 0.0f || !fixture.GetShape()->RayCast(&output, input, placed, child)) {
            return;
        }
        // The world's search works out the point from the fraction this way.
        const float fraction = output.fraction;
        report(fixture, (1.0f - fraction) * from + fraction * to, output.normal, fraction);
    });
}

}  // namespace engine
