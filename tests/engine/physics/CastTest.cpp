#include <gtest/gtest.h>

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
