/*
 * Checks line casts, ray casts and circle overlaps: which colliders they find, in what order, and
 * where they are hit. The central rule is that a query sees objects as they stand at the moment of
 * the call, even if they moved since the last frame and Box2D still has their old places. To prove
 * it, the same cast runs before and after SyncTransforms and both lists of hits must be identical.
 * Line casts order their hits by distance, whereas overlaps list colliders in the order in which
 * they were enabled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// A concave "C" opening to the left, made of several convex pieces.
const std::vector<Vector2> OpenC = {{0.5f, -1.0f}, {0.5f, 1.0f}, {-0.5f, 1.0f}, {-0.5f, 0.6f}, {0.1f, 0.6f}, {0.1f, -0.6f}, {-0.5f, -0.6f}, {-0.5f, -1.0f}};

// Every hit alike to the bit: a cast over bodies not yet pushed into Box2D must give what the
// same cast gives once they are.
void ExpectSameHits(const std::vector<RaycastHit>& unsynced, const std::vector<RaycastHit>& synced) {
    // Stops at a difference in number or order, so the loop below can index both lists with one
    // counter.
    ASSERT_EQ(NamesOf(unsynced), NamesOf(synced));
    for (std::size_t i = 0; i < synced.size(); ++i) {
        SCOPED_TRACE(synced[i].collider->Name());
        EXPECT_EQ(unsynced[i].collider, synced[i].collider);
        EXPECT_EQ(unsynced[i].point, synced[i].point);
        EXPECT_EQ(unsynced[i].normal, synced[i].normal);
        EXPECT_EQ(unsynced[i].distance, synced[i].distance);
        EXPECT_EQ(unsynced[i].fraction, synced[i].fraction);
    }
}

class Cast : public ::testing::Test {
protected:
    PhysicsScene scene;
};

TEST_F(Cast, LineCastReportsEveryColliderOnceNearestFirstTriggersIncluded) {
    // Enabled out of distance order, so the order below comes from the sort.
    scene.Box("far box", {6.0f, 0.0f}, {1.0f, 2.0f});
    // The last argument makes it a trigger. Line casts report triggers like solid colliders.
    scene.Circle("near trigger", {2.0f, 0.0f}, 0.5f, true);
    auto* polygon = scene.Object("middle polygon", {4.0f, 0.0f}).AddComponent<PolygonCollider>();
    // Its pieces must still give one hit.
    polygon->SetPoints(OpenC);
    scene.Circle("behind the end", {9.0f, 0.0f}, 0.5f);

    const std::vector<RaycastHit> hits = scene.physics.LineCastAll({0.0f, 0.0f}, {8.0f, 0.0f});

    ASSERT_EQ(NamesOf(hits), (Names{"near trigger", "middle polygon", "far box"}));
    // The circle begins at 2 - 0.5 = 1.5 and the box at 6 - 0.5 = 5.5. The "C" is open towards the
    // cast, which passes between its arms and meets the inner wall at 4 + 0.1 = 4.1. The last
    // circle begins at 8.5, past the end of the cast at 8.
    const float expected[] = {1.5f, 4.1f, 5.5f};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(hits[i].collider->Name());
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-4f);
        // The fraction is the share of the whole cast, here 8 units long: 1.5 / 8 = 0.1875 for the
        // first hit.
        EXPECT_NEAR(hits[i].fraction, expected[i] / 8.0f, 1e-5f);
        EXPECT_NEAR(hits[i].point.x, expected[i], 1e-4f);
        // Normals point back towards the start of the cast.
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-5f);
    }
}

TEST_F(Cast, StartInsideIsMetAtDistanceZero) {
    scene.Box("around the start", {0.0f, 0.0f}, {2.0f, 2.0f});
    scene.Circle("ahead", {3.0f, 0.0f}, 0.5f);

    const std::vector<RaycastHit> line = scene.physics.LineCastAll({0.5f, 0.0f}, {5.0f, 0.0f});
    ASSERT_EQ(NamesOf(line), (Names{"around the start", "ahead"}));
    // With the start inside the box no surface is crossed, so the hit is placed at the start
    // itself and its normal is the reverse of the cast direction.
    EXPECT_EQ(line[0].distance, 0.0f);
    EXPECT_EQ(line[0].point, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(line[0].normal, (Vector2{-1.0f, 0.0f}));

    // Both query kinds must agree on this: the ray also reports the collider around its start and
    // does not skip ahead to the next one.
    const std::optional<RaycastHit> ray = scene.physics.RayCast({0.5f, 0.0f}, {3.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(ray.has_value());
    EXPECT_EQ(ray->collider->Name(), "around the start");
    EXPECT_EQ(ray->distance, 0.0f);

    // A zero-length cast still finds what contains its point.
    EXPECT_EQ(NamesOf(scene.physics.LineCastAll({0.5f, 0.0f}, {0.5f, 0.0f})), (Names{"around the start"}));
}

TEST_F(Cast, LayerMasksSelectColliders) {
    Layers& layers = scene.physics.GetLayers();
    const int ground = layers.Add("Ground");
    const int enemy = layers.Add("Enemy");
    scene.Circle("default", {1.0f, 0.0f}, 0.4f);
    scene.Circle("ground", {2.0f, 0.0f}, 0.4f).GetObject().SetLayer(ground);
    scene.Circle("enemy", {3.0f, 0.0f}, 0.4f, true).GetObject().SetLayer(enemy);
    // Enabled last but containing the start, so it comes first in the line cast, at distance 0,
    // and last in the overlap, which follows enabling order.
    scene.Box("enemy holding the start", {0.0f, 0.0f}, {0.5f, 0.5f}).GetObject().SetLayer(enemy);

    struct Case {
        LayerMask mask;
        Names line;
        // Null means that the ray should hit nothing.
        const char* ray;
        Names overlap;
    };
    // The overlap column keeps enabling order while the line column keeps distance order. The last
    // row uses an empty mask, which selects no layer and so finds nothing.
    const Case cases[] = {
        {Layers::AllLayers, {"enemy holding the start", "default", "ground", "enemy"}, "enemy holding the start",
         {"default", "ground", "enemy", "enemy holding the start"}},
        {layers.GetMask({"Ground"}), {"ground"}, "ground", {"ground"}},
        {layers.GetMask({"Enemy", "Default"}), {"enemy holding the start", "default", "enemy"}, "enemy holding the start",
         {"default", "enemy", "enemy holding the start"}},
        {0, {}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(NamesOf(scene.physics.LineCastAll({0.0f, 0.0f}, {5.0f, 0.0f}, c.mask)), c.line);
        const std::optional<RaycastHit> ray = scene.physics.RayCast({0.0f, 0.0f}, {1.0f, 0.0f}, 5.0f, c.mask);
        // A miss and a null expectation both become an empty name, which none of the colliders
        // has.
        EXPECT_EQ(ray ? ray->collider->Name() : "", c.ray ? c.ray : "");
        // The circle spans x from -0.1 to 3.1 and so touches all four colliders; only the mask
        // decides which are returned.
        EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({1.5f, 0.0f}, 1.6f, c.mask)), c.overlap);
    }
}

TEST_F(Cast, QueriesSeeTransformsMovedSinceTheLastStep) {
    CircleCollider& circle = scene.Circle("mover", {0.0f, 10.0f}, 0.5f);
    // Brings Box2D up to date with the circle at y = 10, so the moves below really are changes
    // made after a step.
    scene.world.Frame();
    EXPECT_TRUE(scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f}).empty());

    circle.GetTransform().SetPosition({1.0f, 0.0f, 3.0f});
    std::vector<RaycastHit> hits = scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);
    // The centre is at x = 1, so the near side lies at 1 - 0.5 = 0.5. The z of 3 plays no part.
    EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-4f);

    // A parent's scale reaches the shape: radius 0.5 × 4.
    SceneObject& parent = scene.Object("parent", {0.0f, 0.0f});
    // The parent sits unscaled at the origin, so this alone moves nothing. The scale that follows
    // stretches the child's place as well as its shape: the centre goes from x = 1 to x = 4 and
    // the radius grows to 2, which gives 4 - 2 below.
    circle.GetTransform().SetParent(&parent.GetTransform());
    parent.GetTransform().SetLocalScale({4.0f, 2.0f, 1.0f});
    hits = scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.x, 4.0f - 2.0f, 1e-4f);
    // Scaled down to nothing, the shape is gone rather than degenerate.
    parent.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f}).empty());
    parent.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The shape dropped at scale zero has to be rebuilt once the scale is usable again.
    EXPECT_EQ(scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f}).size(), 1u);

    // A rotated box: its corner now points at the cast.
    BoxCollider& box = scene.Box("turned", {0.0f, -20.0f}, {2.0f, 2.0f});
    box.GetTransform().SetRotation(45.0f);
    const std::optional<RaycastHit> ray = scene.physics.RayCast({-5.0f, -20.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(ray.has_value());
    // A 2 by 2 box turned by 45 degrees reaches half its diagonal to the left, sqrt(2) or about
    // 1.414, instead of 1.
    EXPECT_NEAR(ray->point.x, -std::sqrt(2.0f), 1e-4f);
}

// A query looks only at the bodies whose object changed since the last sync, and a line cast meets
// them where they are now rather than where Box2D has them; whatever the change, it must still see
// it, and give hit for hit what the same cast gives once the bodies are synced. "mover" is a circle
// at (0, 10), above the cast along y = 0, and "holder" an empty object at (0, 10); `prepare` runs
// before a first frame and query (which finds `before`), `change` after them.
TEST(QueryAfterAChange, SeesEveryBodyWhoseObjectChanged) {
    // One complete world for each case and cache setting, so no case inherits moved objects,
    // layers or pending changes from another.
    struct Scene {
        explicit Scene(bool caches) {
            // Set before the first object is created, so the whole case runs under one setting.
            physics.world.SetCachesEnabled(caches);
            mover = &physics.Circle("mover", {0.0f, 10.0f}, 0.4f);
            holder = &physics.Object("holder", {0.0f, 10.0f});
        }
        Transform& Mover() { return mover->GetTransform(); }
        Transform& Holder() { return holder->GetTransform(); }
        // The one cast that every case uses, from x = -5 to 5 along y = 0. A circle of radius 0.4
        // is met when its centre is less than 0.4 away from that line.
        std::vector<RaycastHit> Hits() { return physics.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f}, mask); }
        Names Cast() { return NamesOf(Hits()); }

        PhysicsScene physics;
        CircleCollider* mover = nullptr;
        SceneObject* holder = nullptr;
        // A change may narrow it. The casts before and after the sync both read it, so they remain
        // comparable.
        LayerMask mask = Layers::AllLayers;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> prepare;
        std::function<void(Scene&)> change;
        Names found;
        // Empty by default, because most cases start with nothing on the line.
        Names before = {};
    };
    const auto none = [](Scene&) {};
    // Both objects are at (0, 10), so mover sits exactly at the holder's origin and afterwards
    // goes wherever the holder goes.
    const auto underHolder = [](Scene& s) { s.Mover().SetParent(&s.Holder()); };
    const auto onTheLine = [](Scene& s) { s.Mover().SetPosition({1.0f, 0.0f, 0.0f}); };
    const auto onEnemy = [](Scene& s) { s.mover->GetObject().SetLayer(s.physics.physics.GetLayers().Add("Enemy")); };
    const auto ontoTheLineCastOver = [&](std::string_view layer) {
        // Copies layer, which is a parameter and gone by the time the inner function runs.
        // onTheLine is taken by reference and lives until the end of the test.
        return [&, layer](Scene& s) {
            onTheLine(s);
            s.mask = s.physics.physics.GetLayers().GetMask({layer});
        };
    };
    // Each row is a way in which a body's place, shape or membership can change between two
    // queries. The expected names come from plain geometry, and the loop below also checks every
    // row against a synced cast.
    const Case cases[] = {
        {"moved", none, [](Scene& s) { s.Mover().SetPosition({1.0f, 0.0f, 0.0f}); }, {"mover"}},
        {"moved by its parent", underHolder, [](Scene& s) { s.Holder().SetPosition({0.0f, 0.0f, 0.0f}); }, {"mover"}},
        {"moved by its grandparent",
         [](Scene& s) {
             // Builds the chain top, holder, mover. The change moves only top, down by 10, which
             // takes mover from y = 10 to 0, so a change has to be noticed through more than one
             // level.
             SceneObject& top = s.physics.Object("top", {0.0f, 0.0f});
             s.Holder().SetParent(&top.GetTransform());
             s.Mover().SetParent(&s.Holder());
         },
         [](Scene& s) { s.Holder().Parent()->SetPosition({0.0f, -10.0f, 0.0f}); }, {"mover"}},
        {"moved by its parent twice, a query between",
         underHolder,
         [](Scene& s) {
             s.Holder().SetPosition({0.0f, 5.0f, 0.0f});
             // The query in between must not use up the notice of change: at y = 5 it finds
             // nothing, and the second move of the same parent still has to be seen.
             EXPECT_EQ(s.Cast(), Names{});
             s.Holder().SetPosition({0.0f, 0.0f, 0.0f});
         },
         {"mover"}},
        {"moved away after a query within the frame",
         none,
         [](Scene& s) {
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
             // This query meets mover at its first new place; the move after it, within the same
             // frame, must replace that place and not be taken as already handled.
             EXPECT_EQ(s.Cast(), Names{"mover"});
             s.Mover().SetPosition({1.0f, 3.0f, 0.0f});
         },
         {}},
        {"moved to another parent",
         underHolder,
         [](Scene& s) { s.Mover().SetParent(&s.physics.Object("low", {2.0f, 0.0f}).GetTransform(), false); },
         {"mover"}},
        {"carried by a parent the simulation moved",
         [](Scene& s) {
             s.Mover().SetParent(&s.Holder());
             // At y = 0.6 the circle of radius 0.4 misses the line by 0.2, so a short drop is
             // enough to bring it there.
             s.Holder().SetPosition({0.0f, 0.6f, 0.0f});
             s.holder->AddComponent<Rigidbody>()->SetGravityScale(0.0f);
         },
         [](Scene& s) {
             // Here the physics step moves the holder and no SetPosition call does. The child has
             // to follow all the same. Gravity is off, so this velocity alone decides how far it
             // goes.
             s.holder->GetComponent<Rigidbody>()->SetVelocity({0.0f, -20.0f});
             s.physics.world.Frame();
         },
         {"mover"}},
        {"grown onto the line", none, [](Scene& s) { s.mover->SetRadius(10.5f); }, {"mover"}},
        {"added on the line", none, [](Scene& s) { s.physics.Circle("added", {2.0f, 0.0f}, 0.4f); }, {"added"}},
        {"moved while inactive, then active again",
         none,
         [](Scene& s) {
             s.mover->GetObject().SetActive(false);
             // The move happens while the object is out of the simulation, so coming back must use
             // the new place and not the one it left.
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
             s.mover->GetObject().SetActive(true);
         },
         {"mover"}},
        {"moved onto the line, then inactive",
         none,
         [](Scene& s) {
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
             // A move still waiting to be pushed must not make an inactive object show up.
             s.mover->GetObject().SetActive(false);
         },
         {}},
        {"a falling body destroyed, the last one enabled",
         [](Scene& s) { PhysicsScene::Body(s.physics.Circle("faller", {3.0f, 20.0f}, 0.4f), RigidbodyType::Dynamic); },
         [](Scene& s) {
             // The faller was enabled after mover, so the last body in enabling order disappears.
             // A later change to the one that remains must still reach the query.
             s.physics.world.Destroy(*s.physics.world.FindObject("faller"));
             s.physics.world.Frame();
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
         },
         {"mover"}},
        {"moved off the line, its old place on it", onTheLine, [](Scene& s) { s.Mover().SetPosition({1.0f, 3.0f, 0.0f}); }, {}, {"mover"}},
        {"moved within the broad phase's margin", onTheLine, [](Scene& s) { s.Mover().SetPosition({1.03f, 0.01f, 0.0f}); }, {"mover"}, {"mover"}},
        {"moved onto one that stayed, enabled first",
         [](Scene& s) { s.physics.Circle("still", {4.0f, 10.0f}, 0.4f); },
         [](Scene& s) {
             // Moved and then brought up to date by the frame, so only mover is pending when the
             // cast runs. Both end in the same place at the same distance, and the tie goes to
             // mover, which was enabled first.
             s.physics.world.FindObject("still")->GetTransform().SetPosition({4.0f, 0.0f, 0.0f});
             s.physics.world.Frame();
             s.Mover().SetPosition({4.0f, 0.0f, 0.0f});
         },
         {"mover", "still"}},
        {"moved onto the start", none, [](Scene& s) { s.Mover().SetPosition({-5.1f, 0.2f, 0.0f}); }, {"mover"}},
        {"moved off the start", [](Scene& s) { s.Mover().SetPosition({-5.0f, 0.0f, 0.0f}); },
         [](Scene& s) { s.Mover().SetPosition({-5.0f, 0.5f, 0.0f}); }, {}, {"mover"}},
        {"turned and moved by its parent",
         underHolder,
         [](Scene& s) {
             // At y = 0.3 the line is still within the radius of 0.4. Mover is at the holder's
             // origin, so the turn does not shift it.
             s.Holder().SetPosition({2.0f, 0.3f, 0.0f});
             s.Holder().SetRotation(30.0f);
         },
         {"mover"}},
        {"a box turned across the line",
         [](Scene& s) { s.physics.Box("bar", {2.0f, 1.0f}, {4.0f, 0.2f}); },
         [](Scene& s) { s.physics.world.FindObject("bar")->GetTransform().SetRotation(45.0f); },
         {"bar"}},
        {"a concave polygon moved onto the line",
         [](Scene& s) { s.physics.Object("C", {0.0f, 10.0f}).AddComponent<PolygonCollider>()->SetPoints(OpenC); },
         [](Scene& s) { s.physics.world.FindObject("C")->GetTransform().SetPosition({2.0f, 0.0f, 0.0f}); },
         {"C"}},
        {"moved onto the line on a layer masked out", onEnemy, ontoTheLineCastOver("Default"), {}},
        {"moved onto the line on a layer in the mask", onEnemy, ontoTheLineCastOver("Enemy"), {"mover"}},
        {"moved onto the line, its collider disabled",
         none,
         [&](Scene& s) {
             onTheLine(s);
             // The collider is switched off with its move still pending; the query has to respect
             // the switch and not only the new place.
             s.mover->SetEnabled(false);
         },
         {}},
        {"moved onto the line, its rigidbody out of the simulation",
         [](Scene& s) { PhysicsScene::Body(*s.mover, RigidbodyType::Kinematic); },
         [&](Scene& s) {
             onTheLine(s);
             // The body leaves the simulation with its move still pending, so the new place must
             // not bring it into the result.
             s.mover->GetObject().GetComponent<Rigidbody>()->SetSimulated(false);
         },
         {}},
        {"moved onto the line and grown",
         none,
         [&](Scene& s) {
             onTheLine(s);
             // Two changes wait at once, place and size, and the hit has to reflect both: radius
             // 1.5 around the new centre.
             s.mover->SetRadius(1.5f);
         },
         {"mover"}},
        // A cast passes over a moved body by a circle around its place that holds its shapes.
        {"moved to within its radius of the line", none, [](Scene& s) { s.Mover().SetPosition({1.0f, 0.39f, 0.0f}); }, {"mover"}},
        {"moved from the line to just clear of it", onTheLine, [](Scene& s) { s.Mover().SetPosition({1.0f, -0.7f, 0.0f}); }, {}, {"mover"}},
        {"moved past the end, within its radius", none, [](Scene& s) { s.Mover().SetPosition({5.39f, 0.0f, 0.0f}); }, {"mover"}},
        {"a shape far from its origin moved onto the line",
         [](Scene& s) { s.mover->SetOffset({0.0f, -5.0f}); },
         [](Scene& s) { s.Mover().SetPosition({1.0f, 5.0f, 0.0f}); },
         {"mover"}},
        {"a shape far from its origin turned onto the line",
         [](Scene& s) { s.mover->SetOffset({5.0f, 0.0f}); },
         [](Scene& s) {
             // The shape sits 5 units to the right of its object. Turned by -90 degrees that
             // offset becomes (0, -5), so the circle is centred on (-2, 0) although the object
             // itself is 5 units above the line.
             s.Mover().SetPosition({-2.0f, 5.0f, 0.0f});
             s.Mover().SetRotation(-90.0f);
         },
         {"mover"}},
        {"moved by a scaled parent",
         [&](Scene& s) {
             underHolder(s);
             // Scale 3 turns the radius of 0.4 into 1.2, so the later move to y = 1.1 is enough to
             // touch the line; without the scale it would miss by 0.7.
             s.Holder().SetLocalScale({3.0f, 3.0f, 1.0f});
         },
         [](Scene& s) { s.Holder().SetPosition({0.0f, 1.1f, 0.0f}); },
         {"mover"}},
        {"scaled by its parent onto the line",
         [&](Scene& s) {
             underHolder(s);
             // The opposite order: placed at y = 1.1 the circle misses with radius 0.4, and only
             // the scale in the change, which makes it 1.2, brings it onto the line.
             s.Holder().SetPosition({0.0f, 1.1f, 0.0f});
         },
         [](Scene& s) { s.Holder().SetLocalScale({3.0f, 3.0f, 1.0f}); },
         {"mover"}},
        {"changed layer on the line", onTheLine, onEnemy, {"mover"}, {"mover"}},
        {"a box turned a whole turn further",
         [](Scene& s) { s.physics.Box("bar", {2.0f, 1.0f}, {4.0f, 0.2f}).GetTransform().SetRotation(45.0f); },
         [](Scene& s) { s.physics.world.FindObject("bar")->GetTransform().SetRotation(405.0f); },
         {"bar"},
         {"bar"}},
        {"a box turned by a hair",
         [](Scene& s) { s.physics.Box("bar", {2.0f, 1.0f}, {4.0f, 0.2f}).GetTransform().SetRotation(45.0f); },
         [](Scene& s) { s.physics.world.FindObject("bar")->GetTransform().SetRotation(45.00001f); },
         {"bar"},
         {"bar"}},
    };
    // The caches may only save work, so every case has to give the same hits with them off.
    for (const bool caches : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (caches ? "" : ", caches off"));
            Scene s(caches);
            c.prepare(s);
            // Settles the prepared scene first, so that what the later cast has to discover is the
            // change alone.
            s.physics.world.Frame();
            // Also makes the first query happen before the change, so anything a query remembers
            // is already in place and could be out of date.
            EXPECT_EQ(s.Cast(), c.before);
            c.change(s);
            // Has to be taken before SyncTransforms; afterwards Box2D knows the new places and
            // there would be nothing left to compare.
            const std::vector<RaycastHit> unsynced = s.Hits();
            EXPECT_EQ(NamesOf(unsynced), c.found);
            s.physics.physics.SyncTransforms();
            ExpectSameHits(unsynced, s.Hits());
        }
    }
}

TEST_F(Cast, ALineCastLeavesPushingAMovedBodyToTheStep) {
    CircleCollider& circle = scene.Circle("mover", {0.0f, 10.0f}, 0.4f);
    scene.world.Frame();
    circle.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});

    EXPECT_EQ(NamesOf(scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f})), Names{"mover"});
    // The hit above used the new place although Box2D still has the old one: a line cast reads
    // pending moves without writing them.
    EXPECT_EQ(circle.Body()->Box2D().GetPosition(), b2Vec2(0.0f, 10.0f));
    // The step is what pushes the move into Box2D.
    scene.world.Frame();
    EXPECT_EQ(circle.Body()->Box2D().GetPosition(), b2Vec2(1.0f, 0.0f));
}

// Circles, turned boxes and concave polygons, some off their objects' origins, some under moving
// scaled parents, some on rigidbodies, a random part of them moved each round; casts from random
// points and from inside the shapes.
TEST(LineCastOverMovedBodies, AMixedSceneMatchesTheCastAfterASync) {
    PhysicsScene scene;
    // A fixed seed repeats the same scene and moves on every run, so a failing round can be
    // reproduced.
    std::mt19937 random(12);
    std::uniform_real_distribution<float> place(-6.0f, 6.0f);
    std::uniform_real_distribution<float> turn(0.0f, 360.0f);
    std::vector<SceneObject*> holders;
    for (int i = 0; i < 3; ++i) {
        holders.push_back(&scene.Object("holder " + std::to_string(i), {place(random), place(random)}));
        // Gives the scales 0.5, 1.25 and 2, so children are shrunk as well as enlarged. Scaling is
        // equal in x and y.
        const float scale = 0.5f + 0.75f * static_cast<float>(i);
        holders.back()->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    std::vector<Collider*> colliders;
    for (int i = 0; i < 36; ++i) {
        const std::string name = "shape " + std::to_string(i);
        const Vector2 at{place(random), place(random)};
        Collider* collider = nullptr;
        // The remainder by 3 makes 12 circles, 12 boxes and 12 polygons. Circle radii grow with i,
        // from 0.3 up to 0.96.
        if (i % 3 == 0) {
            collider = &scene.Circle(name, at, 0.3f + 0.02f * static_cast<float>(i), i % 4 == 0);
        } else if (i % 3 == 1) {
            collider = &scene.Box(name, at, {0.4f, 1.2f});
        } else {
            auto* c = scene.Object(name, at).AddComponent<PolygonCollider>();
            c->SetPoints(OpenC);
            collider = c;
        }
        collider->GetTransform().SetRotation(turn(random));
        // The remainders by 7, 5 and 4 run across the three kinds of shape, so the features mix:
        // offsets fall on 3, a circle, on 10, a box, and on 17, a polygon.
        if (i % 7 == 3) {
            collider->SetOffset({1.5f, -1.0f});
        }
        if (i % 5 == 0) {
            PhysicsScene::Body(*collider, RigidbodyType::Kinematic);
        }
        if (i % 4 == 1) {
            // The children are spread over the holders: shape 1 goes to holder 1, shape 5 to
            // holder 2 and shape 9 to holder 0.
            collider->GetTransform().SetParent(&holders[i % holders.size()]->GetTransform());
        }
        colliders.push_back(collider);
    }
    std::uniform_int_distribution<std::size_t> pick(0, colliders.size() - 1);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // 36 / 3 gives 12 picks a round. The same collider can be picked twice, so up to 12 move
        // and the others keep the places they already had.
        for (std::size_t moved = 0; moved < colliders.size() / 3; ++moved) {
            Transform& transform = colliders[pick(random)]->GetTransform();
            transform.SetPosition({place(random), place(random), 0.0f});
            transform.SetRotation(turn(random));
        }
        // The holders take turns, one each round. Their children move without being touched
        // themselves, which is the harder change to notice.
        holders[static_cast<std::size_t>(round) % holders.size()]->GetTransform().SetPosition({place(random), place(random), 0.0f});
        std::vector<std::pair<Vector2, Vector2>> segments;
        for (int i = 0; i < 8; ++i) {
            segments.emplace_back(Vector2{place(random), place(random)}, Vector2{place(random), place(random)});
            // Starts at an object's own position, so that casts beginning inside a shape occur
            // too.
            segments.emplace_back(colliders[pick(random)]->GetTransform().Position().XY(), Vector2{place(random), place(random)});
        }
        std::vector<std::vector<RaycastHit>> unsynced;
        // All casts have to run before the one sync below. Syncing between them would leave
        // pending moves for the first cast only.
        for (const auto& [from, to] : segments) {
            unsynced.push_back(scene.physics.LineCastAll(from, to));
        }
        scene.physics.SyncTransforms();
        for (std::size_t i = 0; i < segments.size(); ++i) {
            ExpectSameHits(unsynced[i], scene.physics.LineCastAll(segments[i].first, segments[i].second));
        }
        // Only even rounds run a frame, so some rounds begin after a simulation step and others
        // directly after a sync.
        if (round % 2 == 0) {
            scene.world.Frame();
        }
    }
}

TEST_F(Cast, OnlyCollidersInTheSimulationAreFound) {
    CircleCollider& disabled = scene.Circle("disabled", {1.0f, 0.0f}, 0.4f);
    CircleCollider& inactive = scene.Circle("inactive", {2.0f, 0.0f}, 0.4f);
    CircleCollider& unsimulated = scene.Circle("unsimulated", {3.0f, 0.0f}, 0.4f);
    Rigidbody& body = PhysicsScene::Body(unsimulated, RigidbodyType::Kinematic);
    scene.Circle("present", {4.0f, 0.0f}, 0.4f);

    // Three separate ways out of the simulation: the collider is disabled, its object is inactive,
    // or its rigidbody is not simulated.
    disabled.SetEnabled(false);
    inactive.GetObject().SetActive(false);
    body.SetSimulated(false);
    EXPECT_EQ(NamesOf(scene.physics.LineCastAll({0.0f, 0.0f}, {5.0f, 0.0f})), (Names{"present"}));
    // The circle spans x from 1.7 to 3.3. It would touch "inactive" and "unsimulated", but
    // "disabled" ends at 1.4 and "present" begins at 3.6, so nothing is left to find.
    EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({2.5f, 0.0f}, 0.8f)), Names{});

    disabled.SetEnabled(true);
    inactive.GetObject().SetActive(true);
    body.SetSimulated(true);
    // Back in the simulation, the line cast sorts by distance, so the order in which they returned
    // does not show here.
    EXPECT_EQ(NamesOf(scene.physics.LineCastAll({0.0f, 0.0f}, {5.0f, 0.0f})), (Names{"disabled", "inactive", "unsimulated", "present"}));
    // In enabling order: "inactive" came back after "unsimulated", which never left.
    EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({2.5f, 0.0f}, 0.8f)), (Names{"unsimulated", "inactive"}));
}

TEST_F(Cast, RayCastStopsAtTheFirstHitWithinItsDistance) {
    scene.Box("wall", {5.0f, 0.0f}, {1.0f, 4.0f});
    scene.Circle("behind", {8.0f, 0.0f}, 0.5f);

    // The direction has length 2, but distances are still in world units: the wall begins at 5 -
    // 0.5 = 4.5, not at half of that. "behind" lies beneath the ray as well as beyond the wall.
    const std::optional<RaycastHit> hit = scene.physics.RayCast({0.0f, 1.0f}, {2.0f, 0.0f}, 50.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Name(), "wall");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-5f);
    // The limit of 4.4 ends just short of the wall at 4.5.
    EXPECT_FALSE(scene.physics.RayCast({0.0f, 1.0f}, {1.0f, 0.0f}, 4.4f).has_value());
    // A zero direction points nowhere, so the result is empty even though the distance would allow
    // a hit.
    EXPECT_FALSE(scene.physics.RayCast({0.0f, 1.0f}, {0.0f, 0.0f}, 50.0f).has_value());
}

TEST_F(Cast, ConcavePolygonsKeepTheirNotch) {
    // An "L": the square at (1.5, 1.5) lies outside it, though inside its convex hull.
    auto* shape = scene.Object("L", {0.0f, 0.0f}).AddComponent<PolygonCollider>();
    shape->SetPoints({{0.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 3.0f}, {0.0f, 3.0f}});

    // The circle spans 1.5 to 2.5 on both axes, and the arms of the "L" end at 1, which leaves a
    // gap of half a unit. A shape filled out to its convex hull would be found here.
    EXPECT_TRUE(scene.physics.OverlapCircleAll({2.0f, 2.0f}, 0.5f).empty());
    EXPECT_TRUE(scene.physics.LineCastAll({1.5f, 1.5f}, {2.9f, 2.9f}).empty());
    EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({0.5f, 0.5f}, 0.1f)), (Names{"L"}));
    // At y = 2 only the upright arm is in the way, from x = 0 to 1. The cast starts at x = -1, so
    // it is hit once, at distance 1.
    const std::vector<RaycastHit> across = scene.physics.LineCastAll({-1.0f, 2.0f}, {4.0f, 2.0f});
    ASSERT_EQ(across.size(), 1u);
    EXPECT_NEAR(across[0].distance, 1.0f, 1e-4f);
}

TEST_F(Cast, EdgesAreMetFromBothSidesAndHaveNoInside) {
    auto* edge = scene.Object("floor", {0.0f, 0.0f}).AddComponent<EdgeCollider>();
    // A shallow "V" with its lowest point at (0, -1). It is an open line with no area.
    edge->SetPoints({{-5.0f, 0.0f}, {0.0f, -1.0f}, {5.0f, 0.0f}});

    const std::optional<RaycastHit> fromAbove = scene.physics.RayCast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(fromAbove.has_value());
    EXPECT_NEAR(fromAbove->point.y, -1.0f, 1e-4f);
    const std::optional<RaycastHit> fromBelow = scene.physics.RayCast({2.5f, -5.0f}, {0.0f, 1.0f}, 10.0f);
    ASSERT_TRUE(fromBelow.has_value());
    // x = 2.5 is halfway between (0, -1) and (5, 0), so the edge lies at y = -0.5 there.
    EXPECT_NEAR(fromBelow->point.y, -0.5f, 1e-4f);
    // The normal faces the side the ray came from, so a hit from below points down.
    EXPECT_LT(fromBelow->normal.y, 0.0f);
    // The cast passes below the lowest point at y = -1 and meets nothing, since an edge does not
    // fill the space beneath it.
    EXPECT_EQ(scene.physics.LineCastAll({-4.0f, -3.0f}, {4.0f, -3.0f}).size(), 0u);
}

}  // namespace
}  // namespace engine
