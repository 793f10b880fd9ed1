/*
 * Drives a physics world frame by frame and compares rigidbody positions, speeds and angles with
 * values worked out by hand. A frame advances one step of 0.02 s, so 50 frames make one second and
 * the expected numbers follow from simple sums. Bodies are changed between frames through the
 * rigidbody, its transform, its layer or its active state, and the next frames show whether the
 * change reached the simulation. The wake-up tests first let a ball lie still for a long time,
 * because a sleeping body would hide a missed change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/MathUtil.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine {
namespace {

class RigidbodyMotion : public ::testing::Test {
protected:
    PhysicsScene scene;

    // Adds a circle and gives it a dynamic body; the scene keeps both, and the caller gets a
    // reference to the body only.
    Rigidbody& Dynamic(std::string name, Vector2 at, float radius = 0.5f) {
        return PhysicsScene::Body(scene.Circle(std::move(name), at, radius), RigidbodyType::Dynamic);
    }
};

TEST_F(RigidbodyMotion, FallsUnderScaledGravityAndWritesBackKeepingDepth) {
    for (const float gravityScale : {1.0f, 0.0f, 2.0f, -0.5f}) {
        SCOPED_TRACE(gravityScale);
        // Each scale gets a world of its own, so no speed or ball is left over from the case
        // before.
        PhysicsScene fresh;
        CircleCollider& ball = fresh.Circle("ball", {0.0f, 0.0f}, 0.5f);
        // The depth of 3 plays no part in the 2D simulation; the write-back after each step must
        // leave it alone.
        ball.GetTransform().SetPosition({1.0f, 0.0f, 3.0f});
        PhysicsScene::Body(ball, RigidbodyType::Dynamic).SetGravityScale(gravityScale);

        fresh.world.RunFrames(50);

        // Semi-implicit Euler over 50 steps of 0.02 s: y = −g·s·h²·n(n+1)/2.
        const Vector3 position = ball.GetTransform().Position();
        // With scale 1 this is 9.81 · 0.0004 · 1275 = 5.0031 down; a scale of -0.5 makes the ball
        // rise by half as much.
        EXPECT_NEAR(position.y, -gravityScale * 9.81f * 0.02f * 0.02f * 50.0f * 51.0f / 2.0f, 1e-4f);
        EXPECT_FLOAT_EQ(position.x, 1.0f);
        EXPECT_FLOAT_EQ(position.z, 3.0f);
        EXPECT_NEAR(ball.GetComponent<Rigidbody>()->Velocity().y, -gravityScale * 9.81f, 1e-4f);
    }
}

TEST_F(RigidbodyMotion, ImpulseChangesVelocityByImpulseOverMassWhateverTheSize) {
    scene.physics.SetGravity({0.0f, 0.0f});
    struct Case {
        float mass;
        float radius;
    };
    for (const Case c : {Case{1.0f, 0.5f}, Case{1.0f, 2.0f}, Case{2.5f, 0.5f}}) {
        // The earlier balls stay in the scene, so the height keeps them apart: the centres lie at
        // y = 5, 20 and 12.5, and even the ball of radius 2 reaches down only to 18.
        Rigidbody& body = Dynamic("ball", {0.0f, 10.0f * c.radius * c.mass});
        body.SetMass(c.mass);
        body.AddForce({3.0f, 0.0f}, ForceMode::Impulse);
        // An impulse shows in the velocity at once, before any step. For 2.5 kg it is 3 / 2.5 =
        // 1.2 m/s, which then moves the ball 0.024 in one frame.
        EXPECT_NEAR(body.Velocity().x, 3.0f / c.mass, 1e-5f);
        const float x = body.GetTransform().Position().x;
        scene.world.Frame();
        EXPECT_NEAR(body.GetTransform().Position().x - x, 3.0f / c.mass * 0.02f, 1e-5f);
    }

    // A force acts over one step: 4 N on 1 kg for 0.02 s.
    Rigidbody& pushed = Dynamic("pushed", {0.0f, -10.0f});
    pushed.AddForce({4.0f, 0.0f});
    scene.world.Frame();
    EXPECT_NEAR(pushed.Velocity().x, 0.08f, 1e-5f);
    // The force was used up by the first step. Were it kept, the speed would now be 0.16.
    scene.world.Frame();
    EXPECT_NEAR(pushed.Velocity().x, 0.08f, 1e-5f);
}

TEST_F(RigidbodyMotion, TorqueTurnsUnlessRotationIsFrozen) {
    scene.physics.SetGravity({0.0f, 0.0f});
    for (const bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        // The first box stays in the scene, so the frozen one stands 5 units away and cannot touch
        // it.
        BoxCollider& box = scene.Box("box", {frozen ? 5.0f : 0.0f, 0.0f}, {1.0f, 1.0f});
        Rigidbody& body = PhysicsScene::Body(box, RigidbodyType::Dynamic);
        body.SetFreezeRotation(frozen);
        // A 1 kg unit square has inertia 1/6, so an impulse of 1 spins it at 6 rad/s.
        body.AddTorque(1.0f, ForceMode::Impulse);
        scene.world.Frame();
        // Angles are in degrees: 6 rad/s is about 343.8 degrees per second, and one step of it
        // turns the box by 0.12 rad, about 6.9 degrees.
        EXPECT_NEAR(body.AngularVelocity(), frozen ? 0.0f : 6.0f * MathUtil::Rad2Deg, 1e-2f);
        EXPECT_NEAR(box.GetTransform().Rotation(), frozen ? 0.0f : 0.12f * MathUtil::Rad2Deg, 1e-3f);
    }
}

TEST_F(RigidbodyMotion, ComesToRestOnASolidGroundAndFallsAgainWhenLifted) {
    scene.Box("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Rigidbody& ball = Dynamic("ball", {0.0f, 3.0f});
    scene.world.RunFrames(150);
    // The ground's top is at 0.5 and the ball's radius is 0.5, so its centre rests at 1. The fall
    // takes about 0.64 s of the 3 s, which leaves ample time to fall asleep.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball.Velocity().y, 0.0f, 1e-3f);

    // Long at rest, the body sleeps; lifting it by its transform must wake it.
    ball.GetTransform().SetPosition({0.0f, 10.0f});
    scene.world.RunFrames(10);
    // Ten steps of free fall cover about 0.22, to 9.78; a ball still asleep would hang at 10.
    EXPECT_LT(ball.GetTransform().Position().y, 9.9f);
}

TEST_F(RigidbodyMotion, ABodyAtRestFallsThroughAGroundMovedToALayerItDoesNotMeet) {
    Layers& layers = scene.physics.GetLayers();
    const int apart = layers.Add("Apart");
    // The pair is switched off while nothing is on the new layer, so this call changes no existing
    // contact and the later SetLayer is the only trigger.
    layers.SetCollision(apart, 0, false);
    BoxCollider& ground = scene.Box("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Rigidbody& ball = Dynamic("ball", {0.0f, 1.0f});
    scene.world.RunFrames(150);
    // If the ball did not rest on the ground first, its fall below would prove nothing, so the
    // test stops here.
    ASSERT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.02f);

    // Neither body moves: only the layer change tells the physics to look at the ground again.
    ground.GetObject().SetLayer(apart);
    scene.world.RunFrames(10);
    EXPECT_LT(ball.GetTransform().Position().y, 0.9f);
}

TEST_F(RigidbodyMotion, KinematicMovesByItsVelocityAndIgnoresGravity) {
    CircleCollider& circle = scene.Circle("platform", {0.0f, 0.0f}, 0.5f);
    Rigidbody& body = PhysicsScene::Body(circle, RigidbodyType::Kinematic);
    body.SetVelocity({2.0f, 0.0f});
    scene.world.RunFrames(50);
    // 2 m/s over 50 steps of 0.02 s is 2 units.
    EXPECT_NEAR(circle.GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(circle.GetTransform().Position().y, 0.0f);
}

TEST_F(RigidbodyMotion, AKinematicBodyMovedByItsTransformStillMeetsEverything) {
    BoxCollider& platform = scene.Box("platform", {0.0f, 0.0f}, {10.0f, 1.0f});
    Rigidbody& body = PhysicsScene::Body(platform, RigidbodyType::Kinematic);
    Rigidbody& ball = Dynamic("ball", {0.0f, 3.0f});
    scene.world.RunFrames(150);
    ASSERT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.02f);

    // The ball has long been asleep on it; moving the platform away must wake it.
    platform.GetTransform().SetPosition({0.0f, -20.0f});
    scene.world.RunFrames(10);
    EXPECT_LT(ball.GetTransform().Position().y, 0.9f);

    // Moved frame after frame away from everything, it is found where it stands.
    for (int frame = 1; frame <= 30; ++frame) {
        // One unit a frame, ending at x = 50 on frame 30, right under the ray cast below.
        platform.GetTransform().SetPosition({20.0f + static_cast<float>(frame), -20.0f});
        scene.world.Frame();
    }
    const std::optional<RaycastHit> hit = scene.physics.RayCast({50.0f, 0.0f}, {0.0f, -1.0f}, 30.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, &platform);
    // The platform's centre is at y = -20 and its top half a unit higher, so a ray from y = 0
    // travels 19.5.
    EXPECT_NEAR(hit->distance, 19.5f, 1e-4f);

    // And its own velocity still moves it.
    body.SetVelocity({1.0f, 0.0f});
    scene.world.RunFrames(50);
    EXPECT_NEAR(platform.GetTransform().Position().x, 51.0f, 1e-3f);
}

TEST_F(RigidbodyMotion, TransformMovesTeleportTheBody) {
    Rigidbody& ball = Dynamic("ball", {0.0f, 0.0f});
    scene.world.RunFrames(10);
    const float speed = ball.Velocity().y;
    ball.GetTransform().SetPosition({4.0f, 100.0f});
    scene.world.Frame();
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().x, 4.0f);
    // A teleport keeps the velocity: after ten steps it is about -1.96, the next step makes it
    // -2.16, and the ball ends near 99.957.
    EXPECT_NEAR(ball.GetTransform().Position().y, 100.0f + (speed - 9.81f * 0.02f) * 0.02f, 1e-4f);
}

TEST_F(RigidbodyMotion, UnsimulatedAndInactiveBodiesKeepTheirSettings) {
    Rigidbody& ball = Dynamic("ball", {0.0f, 0.0f});
    ball.SetSimulated(false);
    // This impulse must be dropped, not stored: if it came back with the simulation, the ball
    // would shoot up at 100 m/s and fail the check for y below zero.
    ball.AddForce({0.0f, 100.0f}, ForceMode::Impulse);
    scene.world.RunFrames(10);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3{});
    ball.SetSimulated(true);
    scene.world.Frame();
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);

    // Back in a pool and out again: a velocity set meanwhile is the one it starts with.
    ball.SetVelocity({1.0f, 0.0f});
    ball.GetObject().SetActive(false);
    EXPECT_EQ(ball.Velocity(), (Vector2{1.0f, 0.0f}));
    ball.SetGravityScale(0.0f);
    ball.SetVelocity({0.0f, 0.0f});
    // Speed, gravity scale and position are all set while the object is inactive. If one of them
    // were lost on activation, the ball would not stay exactly at the origin.
    ball.GetTransform().SetPosition({0.0f, 0.0f});
    ball.GetObject().SetActive(true);
    scene.world.RunFrames(10);
    EXPECT_EQ(ball.GetTransform().Position(), Vector3{});
}

TEST_F(RigidbodyMotion, RemovingTheRigidbodyLeavesAStaticCollider) {
    scene.Box("zone", {0.0f, 0.0f}, {2.0f, 2.0f}, true);
    CircleCollider& circle = scene.Circle("enemy", {0.0f, 0.0f}, 0.5f);
    Rigidbody& body = PhysicsScene::Body(circle, RigidbodyType::Kinematic);
    EXPECT_EQ(circle.AttachedRigidbody(), &body);

    scene.world.Destroy(body);
    // The collider is checked only after a frame has followed the Destroy call.
    scene.world.Frame();
    EXPECT_EQ(circle.AttachedRigidbody(), nullptr);
    // The order counts here too: the zone was made first and is expected first, although the
    // enemy's collider has since lost its body.
    EXPECT_EQ(NamesOf(scene.physics.OverlapCircleAll({0.0f, 0.0f}, 0.1f)), (std::vector<std::string>{"zone", "enemy"}));

    circle.GetObject().AddComponent<Rigidbody>();
    // A new rigidbody is attached as soon as it is added, without a frame in between.
    EXPECT_NE(circle.AttachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace engine
