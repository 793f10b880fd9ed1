#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

class Cast : public ::testing::Test {
protected:
    PhysicsScene scene;
};

TEST_F(Cast, LineCastReportsEveryColliderOnceNearestFirstTriggersIncluded) {
    // Enabled out of distance order, so the order below comes from the sort.
    scene.Box("far box", {6.0f, 0.0f}, {1.0f, 2.0f});
    scene.Circle("near trigger", {2.0f, 0.0f}, 0.5f, true);
    auto* polygon = scene.Object("middle polygon", {4.0f, 0.0f}).AddComponent<PolygonCollider>();
    // A concave "C" opening to the left: its pieces must still give one hit.
    polygon->SetPoints({{0.5f, -1.0f}, {0.5f, 1.0f}, {-0.5f, 1.0f}, {-0.5f, 0.6f}, {0.1f, 0.6f}, {0.1f, -0.6f}, {-0.5f, -0.6f}, {-0.5f, -1.0f}});
    scene.Circle("behind the end", {9.0f, 0.0f}, 0.5f);

    const std::vector<RaycastHit> hits = scene.physics.LineCastAll({0.0f, 0.0f}, {8.0f, 0.0f});

    ASSERT_EQ(NamesOf(hits), (Names{"near trigger", "middle polygon", "far box"}));
    const float expected[] = {1.5f, 4.1f, 5.5f};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(hits[i].collider->Name());
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-4f);
        EXPECT_NEAR(hits[i].fraction, expected[i] / 8.0f, 1e-5f);
        EXPECT_NEAR(hits[i].point.x, expected[i], 1e-4f);
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-5f);
    }
}

TEST_F(Cast, StartInsideIsMetAtDistanceZero) {
    scene.Box("around the start", {0.0f, 0.0f}, {2.0f, 2.0f});
    scene.Circle("ahead", {3.0f, 0.0f}, 0.5f);

    const std::vector<RaycastHit> line = scene.physics.LineCastAll({0.5f, 0.0f}, {5.0f, 0.0f});
    ASSERT_EQ(NamesOf(line), (Names{"around the start", "ahead"}));
    EXPECT_EQ(line[0].distance, 0.0f);
    EXPECT_EQ(line[0].point, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(line[0].normal, (Vector2{-1.0f, 0.0f}));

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
    scene.Box("enemy holding the start", {0.0f, 0.0f}, {0.5f, 0.5f}).GetObject().SetLayer(enemy);

    struct Case {
        LayerMask mask;
        Names line;
        const char* ray;
        Names overlap;
    };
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
        EXPECT_EQ(ray ? ray->collider->Name() : "", c.ray ? c.ray : "");
        EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({1.5f, 0.0f}, 1.6f, c.mask)), c.overlap);
    }
}

TEST_F(Cast, QueriesSeeTransformsMovedSinceTheLastStep) {
    CircleCollider& circle = scene.Circle("mover", {0.0f, 10.0f}, 0.5f);
    scene.world.Frame();
    EXPECT_TRUE(scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f}).empty());

    circle.GetTransform().SetPosition({1.0f, 0.0f, 3.0f});
    std::vector<RaycastHit> hits = scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.x, 0.5f, 1e-4f);

    // A parent's scale reaches the shape: radius 0.5 × 4.
    SceneObject& parent = scene.Object("parent", {0.0f, 0.0f});
    circle.GetTransform().SetParent(&parent.GetTransform());
    parent.GetTransform().SetLocalScale({4.0f, 2.0f, 1.0f});
    hits = scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.x, 4.0f - 2.0f, 1e-4f);
    // Scaled down to nothing, the shape is gone rather than degenerate.
    parent.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f}).empty());
    parent.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(scene.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f}).size(), 1u);

    // A rotated box: its corner now points at the cast.
    BoxCollider& box = scene.Box("turned", {0.0f, -20.0f}, {2.0f, 2.0f});
    box.GetTransform().SetRotation(45.0f);
    const std::optional<RaycastHit> ray = scene.physics.RayCast({-5.0f, -20.0f}, {1.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(ray.has_value());
    EXPECT_NEAR(ray->point.x, -std::sqrt(2.0f), 1e-4f);
}

// A query looks only at the bodies whose object changed since the last sync; whatever the change,
// it must still see it. "mover" is a circle at (0, 10), above the cast along y = 0, and "holder" an
// empty object at (0, 10); `prepare` runs before a first frame and query, `change` after them.
TEST(QueryAfterAChange, SeesEveryBodyWhoseObjectChanged) {
    struct Scene {
        explicit Scene(bool caches) {
            physics.world.SetCachesEnabled(caches);
            mover = &physics.Circle("mover", {0.0f, 10.0f}, 0.4f);
            holder = &physics.Object("holder", {0.0f, 10.0f});
        }
        Transform& Mover() { return mover->GetTransform(); }
        Transform& Holder() { return holder->GetTransform(); }
        Names Cast() { return NamesOf(physics.physics.LineCastAll({-5.0f, 0.0f}, {5.0f, 0.0f})); }

        PhysicsScene physics;
        CircleCollider* mover = nullptr;
        SceneObject* holder = nullptr;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> prepare;
        std::function<void(Scene&)> change;
        Names found;
    };
    const auto none = [](Scene&) {};
    const auto underHolder = [](Scene& s) { s.Mover().SetParent(&s.Holder()); };
    const Case cases[] = {
        {"moved", none, [](Scene& s) { s.Mover().SetPosition({1.0f, 0.0f, 0.0f}); }, {"mover"}},
        {"moved by its parent", underHolder, [](Scene& s) { s.Holder().SetPosition({0.0f, 0.0f, 0.0f}); }, {"mover"}},
        {"moved by its grandparent",
         [](Scene& s) {
             SceneObject& top = s.physics.Object("top", {0.0f, 0.0f});
             s.Holder().SetParent(&top.GetTransform());
             s.Mover().SetParent(&s.Holder());
         },
         [](Scene& s) { s.Holder().Parent()->SetPosition({0.0f, -10.0f, 0.0f}); }, {"mover"}},
        {"moved by its parent twice, a query between",
         underHolder,
         [](Scene& s) {
             s.Holder().SetPosition({0.0f, 5.0f, 0.0f});
             EXPECT_EQ(s.Cast(), Names{});
             s.Holder().SetPosition({0.0f, 0.0f, 0.0f});
         },
         {"mover"}},
        {"moved away after a query within the frame",
         none,
         [](Scene& s) {
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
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
             s.Holder().SetPosition({0.0f, 0.6f, 0.0f});
             s.holder->AddComponent<Rigidbody>()->SetGravityScale(0.0f);
         },
         [](Scene& s) {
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
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
             s.mover->GetObject().SetActive(true);
         },
         {"mover"}},
        {"moved onto the line, then inactive",
         none,
         [](Scene& s) {
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
             s.mover->GetObject().SetActive(false);
         },
         {}},
        {"a falling body destroyed, the last one enabled",
         [](Scene& s) { PhysicsScene::Body(s.physics.Circle("faller", {3.0f, 20.0f}, 0.4f), RigidbodyType::Dynamic); },
         [](Scene& s) {
             s.physics.world.Destroy(*s.physics.world.FindObject("faller"));
             s.physics.world.Frame();
             s.Mover().SetPosition({1.0f, 0.0f, 0.0f});
         },
         {"mover"}},
    };
    for (const bool caches : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (caches ? "" : ", caches off"));
            Scene s(caches);
            c.prepare(s);
            s.physics.world.Frame();
            EXPECT_EQ(s.Cast(), Names{});
            c.change(s);
            EXPECT_EQ(s.Cast(), c.found);
        }
    }
}

TEST_F(Cast, OnlyCollidersInTheSimulationAreFound) {
    CircleCollider& disabled = scene.Circle("disabled", {1.0f, 0.0f}, 0.4f);
    CircleCollider& inactive = scene.Circle("inactive", {2.0f, 0.0f}, 0.4f);
    CircleCollider& unsimulated = scene.Circle("unsimulated", {3.0f, 0.0f}, 0.4f);
    Rigidbody& body = PhysicsScene::Body(unsimulated, RigidbodyType::Kinematic);
    scene.Circle("present", {4.0f, 0.0f}, 0.4f);

    disabled.SetEnabled(false);
    inactive.GetObject().SetActive(false);
    body.SetSimulated(false);
    EXPECT_EQ(NamesOf(scene.physics.LineCastAll({0.0f, 0.0f}, {5.0f, 0.0f})), (Names{"present"}));
    EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({2.5f, 0.0f}, 0.8f)), Names{});

    disabled.SetEnabled(true);
    inactive.GetObject().SetActive(true);
    body.SetSimulated(true);
    EXPECT_EQ(NamesOf(scene.physics.LineCastAll({0.0f, 0.0f}, {5.0f, 0.0f})), (Names{"disabled", "inactive", "unsimulated", "present"}));
    // In enabling order: "inactive" came back after "unsimulated", which never left.
    EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({2.5f, 0.0f}, 0.8f)), (Names{"unsimulated", "inactive"}));
}

TEST_F(Cast, RayCastStopsAtTheFirstHitWithinItsDistance) {
    scene.Box("wall", {5.0f, 0.0f}, {1.0f, 4.0f});
    scene.Circle("behind", {8.0f, 0.0f}, 0.5f);

    const std::optional<RaycastHit> hit = scene.physics.RayCast({0.0f, 1.0f}, {2.0f, 0.0f}, 50.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Name(), "wall");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-5f);
    EXPECT_FALSE(scene.physics.RayCast({0.0f, 1.0f}, {1.0f, 0.0f}, 4.4f).has_value());
    EXPECT_FALSE(scene.physics.RayCast({0.0f, 1.0f}, {0.0f, 0.0f}, 50.0f).has_value());
}

TEST_F(Cast, ConcavePolygonsKeepTheirNotch) {
    // An "L": the square at (1.5, 1.5) lies outside it, though inside its convex hull.
    auto* shape = scene.Object("L", {0.0f, 0.0f}).AddComponent<PolygonCollider>();
    shape->SetPoints({{0.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 3.0f}, {0.0f, 3.0f}});

    EXPECT_TRUE(scene.physics.OverlapCircleAll({2.0f, 2.0f}, 0.5f).empty());
    EXPECT_TRUE(scene.physics.LineCastAll({1.5f, 1.5f}, {2.9f, 2.9f}).empty());
    EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({0.5f, 0.5f}, 0.1f)), (Names{"L"}));
    const std::vector<RaycastHit> across = scene.physics.LineCastAll({-1.0f, 2.0f}, {4.0f, 2.0f});
    ASSERT_EQ(across.size(), 1u);
    EXPECT_NEAR(across[0].distance, 1.0f, 1e-4f);
}

TEST_F(Cast, EdgesAreMetFromBothSidesAndHaveNoInside) {
    auto* edge = scene.Object("floor", {0.0f, 0.0f}).AddComponent<EdgeCollider>();
    edge->SetPoints({{-5.0f, 0.0f}, {0.0f, -1.0f}, {5.0f, 0.0f}});

    const std::optional<RaycastHit> fromAbove = scene.physics.RayCast({0.0f, 5.0f}, {0.0f, -1.0f}, 10.0f);
    ASSERT_TRUE(fromAbove.has_value());
    EXPECT_NEAR(fromAbove->point.y, -1.0f, 1e-4f);
    const std::optional<RaycastHit> fromBelow = scene.physics.RayCast({2.5f, -5.0f}, {0.0f, 1.0f}, 10.0f);
    ASSERT_TRUE(fromBelow.has_value());
    EXPECT_NEAR(fromBelow->point.y, -0.5f, 1e-4f);
    EXPECT_LT(fromBelow->normal.y, 0.0f);
    EXPECT_EQ(scene.physics.LineCastAll({-4.0f, -3.0f}, {4.0f, -3.0f}).size(), 0u);
}

}  // namespace
}  // namespace engine
