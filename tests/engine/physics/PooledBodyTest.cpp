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

// Mass, turning and type set while the object waits in its pool, and an outline lost meanwhile,
// all hold in its next life.
TEST(PooledBody, SettingsChangedWhileWaitingHoldInTheNextLife) {
    PhysicsScene scene;
    // The rigidbody first, as the templates have it, so its body comes back before the colliders.
    SceneObject& ball = scene.Object("ball", {0.0f, 0.0f});
    Rigidbody& body = *ball.AddComponent<Rigidbody>();
    body.SetBodyType(RigidbodyType::Kinematic);
    body.SetGravityScale(0.0f);
    CircleCollider& circle = *ball.AddComponent<CircleCollider>();
    circle.SetRadius(0.5f);
    auto* spare = ball.AddComponent<BoxCollider>();
    spare->SetSize({4.0f, 4.0f});
    scene.world.Frame();

    circle.GetObject().SetActive(false);
    body.SetBodyType(RigidbodyType::Dynamic);
    body.SetMass(2.0f);
    body.SetFreezeRotation(true);
    scene.world.Destroy(*spare);
    scene.world.Frame();
    circle.GetObject().SetActive(true);

    body.AddForce({4.0f, 0.0f}, ForceMode::Impulse);
    body.AddTorque(10.0f, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-4f);
    EXPECT_EQ(body.AngularVelocity(), 0.0f);

    // Unfrozen in the pool: the inertia is the circle's alone, scaled to the 2 kg.
    circle.GetObject().SetActive(false);
    body.SetFreezeRotation(false);
    body.SetVelocity({});
    circle.GetObject().SetActive(true);
    body.AddTorque(1.0f, ForceMode::Impulse);
    // A solid disc: I = m r² / 2 = 0.25, so one unit of impulse turns it at 4 rad/s.
    EXPECT_NEAR(body.AngularVelocity(), 4.0f * 57.29578f, 0.05f);

    // Only the mass changed in the pool.
    circle.GetObject().SetActive(false);
    body.SetMass(4.0f);
    body.SetVelocity({});
    circle.GetObject().SetActive(true);
    body.AddForce({4.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-4f);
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
