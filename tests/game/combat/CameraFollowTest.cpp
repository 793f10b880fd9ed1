/*
 * Runs a camera that follows a target and checks where it comes to rest under an offset, a dead
 * zone, explicit bounds and a collider used as bounds. Each test changes the follow settings or
 * the target in the loaded scene, runs enough frames for the smoothing to settle, and compares the
 * camera's position within a small tolerance.
 */
#include "game/combat/CameraFollow.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::CameraFollow;

// An orthographic camera (size 5, the 540 × 960 field: 2.8125 wide each side) following a
// target, bounded by wide explicit bounds unless a test narrows them.
class CameraFollowTest : public testing::Test {
protected:
    CameraFollowTest() {
        world.AddSystem<engine::PhysicsWorld>();
        world.RegisterScene("Follow", [](engine::World& w) {
            engine::SceneObject& target = w.CreateObject("Target");
            engine::SceneObject& camera = w.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            camera.AddComponent<engine::Camera>();
            auto* follow = camera.AddComponent<CameraFollow>();
            follow->target = &target;
            // With the collider switched off, the explicit bounds below apply. They are so wide
            // that they never limit the camera unless a test changes them.
            follow->useBoundsCollider = false;
            follow->minBounds = {-100.0f, -100.0f};
            follow->maxBounds = {100.0f, 100.0f};
        });
        world.LoadSceneNow("Follow");
    }

    CameraFollow& Follow() const { return *world.FindObject("Main Camera")->GetComponent<CameraFollow>(); }
    engine::Transform& Target() const { return world.FindObject("Target")->GetTransform(); }
    Vector3 At() const { return world.FindObject("Main Camera")->GetTransform().Position(); }

    engine::World world;
};

TEST_F(CameraFollowTest, SettlesSmoothlyOnTheTargetPlusOffsetAtDepthMinusTen) {
    Follow().offset = {1.0f, -1.0f};
    // Target plus offset is (6 + 1, 8 − 1) = (7, 7). The target's own depth of 3 must not reach
    // the camera.
    Target().SetPosition({6.0f, 8.0f, 3.0f});
    world.Frame();
    const Vector3 first = At();
    EXPECT_GT(first.x, 0.0f);
    EXPECT_LT(first.x, 1.0f) << "one frame moves only part of the way";
    EXPECT_EQ(first.z, -10.0f);
    world.RunFrames(120);
    EXPECT_NEAR(At().x, 7.0f, 1e-2f);
    EXPECT_NEAR(At().y, 7.0f, 1e-2f);
    EXPECT_EQ(At().z, -10.0f);
}

TEST_F(CameraFollowTest, TheDeadZoneHoldsTheCameraUntilTheTargetLeavesIt) {
    Follow().useDeadZone = true;
    Follow().deadZoneSize = {2.0f, 4.0f};
    // The zone is centred on the camera and reaches half its size each way, 1 on x and 2 on y.
    // This target lies just inside both edges, so the camera must not move at all.
    Target().SetPosition({0.9f, -1.9f, 0.0f});
    world.RunFrames(60);
    EXPECT_EQ(At().x, 0.0f);
    EXPECT_EQ(At().y, 0.0f);

    // Out by 2 on x: the camera comes just far enough to bring it back to the zone's edge.
    Target().SetPosition({3.0f, 0.0f, 0.0f});
    world.RunFrames(240);
    // The target at 3 minus the half width of 1 puts the camera at 2, not on the target.
    EXPECT_NEAR(At().x, 2.0f, 1e-2f);
    EXPECT_NEAR(At().y, 0.0f, 1e-4f);
}

// The camera's centre must stay half a view away from each bound: 10 − 2.8125 = 7.1875 on x and 10
// − 5 = 5 on y. When the bounds are narrower than the view no such place exists, and the camera
// takes their middle: 3 between 2 and 4, −1 between −4 and 2.
TEST_F(CameraFollowTest, TheViewStaysInsideTheBounds) {
    struct Case {
        const char* what;
        Vector2 min;
        Vector2 max;
        Vector3 target;
        Vector2 expected;
    };
    // The view is 2 × 2.8125 wide and 10 high.
    const Case cases[] = {
        {"inside", {-10.0f, -10.0f}, {10.0f, 10.0f}, {1.0f, 2.0f, 0.0f}, {1.0f, 2.0f}},
        {"past the right and top", {-10.0f, -10.0f}, {10.0f, 10.0f}, {50.0f, 50.0f, 0.0f}, {7.1875f, 5.0f}},
        {"past the left and bottom", {-10.0f, -10.0f}, {10.0f, 10.0f}, {-50.0f, -50.0f, 0.0f}, {-7.1875f, -5.0f}},
        {"bounds narrower than the view", {2.0f, -4.0f}, {4.0f, 2.0f}, {50.0f, -50.0f, 0.0f}, {3.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Follow().minBounds = c.min;
        Follow().maxBounds = c.max;
        Target().SetPosition(c.target);
        // The cases share one camera, which starts each from where the last one left it, so it
        // needs time to cross the whole field.
        world.RunFrames(180);
        EXPECT_NEAR(At().x, c.expected.x, 1e-2f);
        EXPECT_NEAR(At().y, c.expected.y, 1e-2f);
    }
}

TEST_F(CameraFollowTest, ABoundsColliderTakesThePlaceOfTheExplicitBounds) {
    engine::SceneObject& area = world.CreateObject("Bounds");
    area.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    auto* box = area.AddComponent<engine::BoxCollider>();
    box->SetSize({10.0f, 30.0f});
    // The explicit bounds still stand at ±100 and would let the camera reach the target at (0,
    // 50), so the limits checked below can only come from the box.
    Follow().useBoundsCollider = true;
    Follow().boundsCollider = box;
    Target().SetPosition({0.0f, 50.0f, 0.0f});
    world.RunFrames(180);
    // The box spans 15..25 by −15..15; the centre stays within 17.8125..22.1875 by −10..10.
    EXPECT_NEAR(At().x, 17.8125f, 2e-2f);
    EXPECT_NEAR(At().y, 10.0f, 2e-2f);
}

}  // namespace
