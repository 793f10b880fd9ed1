#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// An enemy as the pools hold it: a kinematic body with a trigger circle of radius 0.5 at the
// origin.
struct PooledEnemy {
    PhysicsScene scene;
    CircleCollider& circle = scene.Circle("enemy", {0.0f, 0.0f}, 0.5f, true);
    Rigidbody& body = PhysicsScene::Body(circle, RigidbodyType::Kinematic);
    SceneObject& object = circle.GetObject();

    bool FoundAt(Vector2 point) {
        const Names names = NamesOf(scene.physics.OverlapCircleAll(point, 0.01f));
        return names == Names{"enemy"};
    }
};

struct InactiveChange {
    const char* name;
    std::function<void(PooledEnemy&)> change;
    Vector2 probe;
    bool foundAtProbe;
    bool foundAtOrigin;
    bool keepsRigidbody;
};

void PrintTo(const InactiveChange& change, std::ostream* out) { *out << change.name; }

class BackFromThePool : public ::testing::TestWithParam<InactiveChange> {};

// What the object went through while it waited in the pool decides where it is met when it
// comes back; its first life already stepped once, so its shape had been built.
TEST_P(BackFromThePool, IsMetWhereItIsNowAndAsItIsNow) {
    const InactiveChange& change = GetParam();
    PooledEnemy pooled;
    pooled.scene.world.Frame();
    pooled.object.SetActive(false);
    EXPECT_FALSE(pooled.FoundAt({0.0f, 0.0f}));

    change.change(pooled);
    pooled.scene.world.Frame();
    pooled.object.SetActive(true);

    EXPECT_EQ(pooled.FoundAt(change.probe), change.foundAtProbe);
    EXPECT_EQ(pooled.FoundAt({0.0f, 0.0f}), change.foundAtOrigin);
    EXPECT_EQ(pooled.circle.AttachedRigidbody() != nullptr, change.keepsRigidbody);
    // And back once more, to be torn down with the world while parked.
    pooled.object.SetActive(false);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BackFromThePool,
    ::testing::Values(
        InactiveChange{"nothing", [](PooledEnemy&) {}, {0.4f, 0.0f}, true, true, true},
        InactiveChange{"moved", [](PooledEnemy& p) { p.object.GetTransform().SetPosition({5.0f, 1.0f}); }, {5.0f, 1.0f}, true, false, true},
        InactiveChange{"rescaled", [](PooledEnemy& p) { p.object.GetTransform().SetLocalScale({3.0f, 3.0f, 1.0f}); }, {1.2f, 0.0f}, true, true, true},
        InactiveChange{"outlineChanged", [](PooledEnemy& p) { p.circle.SetRadius(0.2f); }, {0.4f, 0.0f}, false, true, true},
        InactiveChange{"colliderDisabled", [](PooledEnemy& p) { p.circle.SetEnabled(false); }, {0.4f, 0.0f}, false, false, false},
        InactiveChange{"rigidbodyDisabled", [](PooledEnemy& p) { p.body.SetEnabled(false); }, {0.4f, 0.0f}, true, true, false},
        InactiveChange{"rigidbodyDestroyed", [](PooledEnemy& p) { p.scene.world.Destroy(p.body); }, {0.4f, 0.0f}, true, true, false}),
    [](const ::testing::TestParamInfo<InactiveChange>& info) { return std::string(info.param.name); });

TEST(PooledBody, ARigidbodyEnabledAgainTakesBackTheCollidersThatStayed) {
    PooledEnemy pooled;
    pooled.body.SetEnabled(false);
    EXPECT_EQ(pooled.circle.AttachedRigidbody(), nullptr);
    pooled.object.SetActive(false);
    pooled.object.SetActive(true);
    pooled.body.SetEnabled(true);
    EXPECT_EQ(pooled.circle.AttachedRigidbody(), &pooled.body);
    EXPECT_TRUE(pooled.FoundAt({0.0f, 0.0f}));
}

TEST(PooledBody, AColliderAddedBeforeItsRigidbodyStillMovesWithIt) {
    PhysicsScene scene;
    CircleCollider& circle = scene.Circle("enemy", {0.0f, 0.0f}, 0.5f);
    Rigidbody& body = PhysicsScene::Body(circle, RigidbodyType::Kinematic);
    for (int life = 0; life < 2; ++life) {
        circle.GetObject().SetActive(false);
        circle.GetTransform().SetPosition({0.0f, 0.0f});
        circle.GetObject().SetActive(true);
        body.SetVelocity({1.0f, 0.0f});
        scene.world.RunFrames(10);
        EXPECT_EQ(circle.AttachedRigidbody(), &body);
        EXPECT_NEAR(circle.GetTransform().Position().x, 0.2f, 1e-4f);
        EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({0.65f, 0.0f}, 0.01f)), Names{"enemy"});
    }
}

TEST(PooledBody, AForceAddedJustBeforeTheReturnIsNotCarriedIntoTheNextLife) {
    PhysicsScene scene;
    CircleCollider& circle = scene.Circle("ball", {0.0f, 0.0f}, 0.5f);
    Rigidbody& body = PhysicsScene::Body(circle, RigidbodyType::Dynamic);
    body.SetGravityScale(0.0f);
    body.AddForce({500.0f, 0.0f});
    body.AddTorque(50.0f);
    circle.GetObject().SetActive(false);
    circle.GetObject().SetActive(true);
    scene.world.RunFrames(3);
    EXPECT_EQ(circle.GetTransform().Position(), Vector3{});
    EXPECT_EQ(circle.GetTransform().Rotation(), 0.0f);
}

TEST(PooledBody, DestroyedWhileWaitingItLeavesNothingBehind) {
    PooledEnemy pooled;
    pooled.object.SetActive(false);
    pooled.scene.world.Destroy(pooled.object);
    pooled.scene.world.Frame();
    EXPECT_EQ(NamesOf(pooled.scene.physics.OverlapCircleAll({0.0f, 0.0f}, 1.0f)), Names{});
    EXPECT_EQ(NamesOf(pooled.scene.physics.LineCastAll({-1.0f, 0.0f}, {1.0f, 0.0f})), Names{});
}

}  // namespace
}  // namespace engine
