/*
 * Checks that a camera shake is an offset laid over the camera's position and taken off again, so
 * that it leaves no trace and does not disturb other movement. The tests start shakes through the
 * static CameraShake instance, run frames until it reports that it has stopped, and compare the
 * camera with its resting place. They also cover refused, replaced, stopped and disabled shakes,
 * and what happens to the instance when a second service appears or the scene is loaded anew.
 */
#include "game/combat/CameraShake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/services/Setting.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::CameraShake;

// Adding an offset and taking it off again can leave rounding errors on x and y, so these get a
// tolerance. The depth is compared exactly.
void ExpectAt(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_EQ(actual.z, expected.z) << "the depth is never touched";
}

// A scene with the settings (shake on), a main camera and the shake service.
class CameraShakeTest : public testing::Test {
protected:
    static constexpr Vector3 kRest{1.0f, 2.0f, -10.0f};

    CameraShakeTest() {
        // A fixed seed makes the random offsets the same on every run.
        engine::Random::Seed(7);
        // The scene is built entirely in this function, so loading it again gives a test a fresh
        // camera, setting and service.
        world.RegisterScene("Ingame", [](engine::World& w) {
            w.CreateObject("Setting").AddComponent<game::Setting>()->isShake = true;
            SceneObject& camera = w.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.GetTransform().SetPosition(kRest);
            auto* lens = camera.AddComponent<engine::Camera>();
            SceneObject& holder = w.CreateObject("CameraShake");
            holder.AddComponent<CameraShake>()->mainCamera = lens;
        });
        world.LoadSceneNow("Ingame");
    }

    // Looked up on each call, so after a reload it gives the new scene's service and not the old
    // one.
    static CameraShake& Shaker() { return *CameraShake::instance; }
    engine::Transform& Camera() { return world.FindObject("Main Camera")->GetTransform(); }

    engine::World world;
};

TEST_F(CameraShakeTest, ShakesInThePlaneWithinTheIntensityAndComesBackToRest) {
    Shaker().Shake(0.5f, 0.1f);
    EXPECT_TRUE(Shaker().IsShaking());
    bool moved = false;
    while (Shaker().IsShaking()) {
        // The position is read before the frame runs, so the offset is checked for as long as the
        // shake lasts. The limit holds for each axis separately, not for the diagonal.
        const Vector3 at = Camera().Position();
        EXPECT_LE(std::abs(at.x - kRest.x), 0.5f + 1e-6f);
        EXPECT_LE(std::abs(at.y - kRest.y), 0.5f + 1e-6f);
        EXPECT_EQ(at.z, kRest.z);
        moved = moved || at.x != kRest.x;
        world.Frame();
    }
    EXPECT_TRUE(moved);
    ExpectAt(Camera().Position(), kRest);
}

TEST_F(CameraShakeTest, OverlappingShakesReplaceEachOtherAndOtherMovementRidesAlong) {
    for (int i = 0; i < 20; ++i) {
        Shaker().Shake(0.3f + 0.01f * i, 0.05f);
        // Between zero and three frames run, so some shakes are replaced before a single frame has
        // passed.
        world.RunFrames(i % 4);
        // Twenty moves of 0.1 add up to the 2.0 expected below. A shake that restored a remembered
        // position would lose some of them.
        Camera().Translate({0.1f, 0.0f});
    }
    world.RunUntil([&] { return !Shaker().IsShaking(); });
    ExpectAt(Camera().Position(), kRest + Vector3{2.0f, 0.0f});
}

TEST_F(CameraShakeTest, RefusedShakesDisplaceNothing) {
    struct Case {
        const char* what;
        void (*arrange)(CameraShake&);
        float duration;
    };
    const Case cases[] = {
        {"a duration of zero", [](CameraShake&) {}, 0.0f},
        {"a negative duration", [](CameraShake&) {}, -1.0f},
        {"the setting off", [](CameraShake&) { game::Setting::instance->isShake = false; }, 1.0f},
        {"no target", [](CameraShake& s) { s.shakeTarget = nullptr; }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may switch the setting off or clear the target, so each one starts from a newly
        // loaded scene.
        world.LoadSceneNow("Ingame");
        c.arrange(Shaker());
        Shaker().Shake(0.5f, c.duration);
        EXPECT_FALSE(Shaker().IsShaking());
        world.Frame();
        EXPECT_EQ(Camera().Position(), kRest);
    }
}

TEST_F(CameraShakeTest, TurningTheSettingOffLetsARunningShakeFinish) {
    Shaker().Shake();
    // The setting is consulted when a shake starts, not while it runs.
    game::Setting::instance->isShake = false;
    world.Frame();
    EXPECT_TRUE(Shaker().IsShaking());
    world.RunUntil([&] { return !Shaker().IsShaking(); });
    ExpectAt(Camera().Position(), kRest);
}

TEST_F(CameraShakeTest, AStoppedTimeShakesForeverUntilStoppedWithSnapBack) {
    engine::Time::SetTimeScale(0.0f);
    Shaker().Shake(0.5f, 0.1f);
    // The duration is counted in scaled time, so at a scale of zero even 0.1 seconds never run
    // out.
    world.RunFrames(100);
    EXPECT_TRUE(Shaker().IsShaking());
    Shaker().StopShake(true);
    EXPECT_FALSE(Shaker().IsShaking());
    const Vector3 back = Camera().Position();
    ExpectAt(back, kRest);
    Shaker().StopShake(true);
    EXPECT_EQ(Camera().Position(), back) << "nothing to take back";
}

TEST_F(CameraShakeTest, StopWithoutSnapBackLeavesTheTargetWhereItIs) {
    Shaker().Shake(0.5f, 1.0f);
    world.Frame();
    const Vector3 shaken = Camera().Position();
    // Stopping without snapping back also drops the stored offset. The later call with true
    // therefore has nothing to subtract and the camera keeps its displaced position.
    Shaker().StopShake(false);
    world.RunFrames(3);
    EXPECT_EQ(Camera().Position(), shaken);
    Shaker().StopShake(true);
    EXPECT_EQ(Camera().Position(), shaken) << "the offset was forgotten";
}

TEST_F(CameraShakeTest, LocalSpaceShakesLeaveAMovingParentCarryingTheTarget) {
    SceneObject& rig = world.CreateObject("Rig");
    // The world position is kept while the parent is set. The rig stands at the origin, so the
    // camera's local position is still its resting place.
    Camera().SetParent(&rig.GetTransform(), true);
    Shaker().useLocalSpace = true;
    Shaker().Shake(0.5f, 0.2f);
    for (int i = 0; i < 5; ++i) {
        // The rig rises by 1 in each of five frames while the shake runs. The world position must
        // end 5 higher and the local one unchanged.
        rig.GetTransform().Translate({0.0f, 1.0f});
        world.Frame();
    }
    world.RunUntil([&] { return !Shaker().IsShaking(); });
    ExpectAt(Camera().LocalPosition(), kRest);
    ExpectAt(Camera().Position(), kRest + Vector3{0.0f, 5.0f});
}

TEST_F(CameraShakeTest, DisablingTheServiceSnapsTheCameraBack) {
    Shaker().Shake(0.5f, 1.0f);
    world.Frame();
    // No frame runs between this and the checks, so the camera must be put back during the
    // deactivation itself.
    Shaker().GetObject().SetActive(false);
    EXPECT_FALSE(Shaker().IsShaking());
    ExpectAt(Camera().Position(), kRest);
}

TEST_F(CameraShakeTest, ALaterServiceInTheSameSceneDestroysItselfAndANewSceneBringsItsOwn) {
    CameraShake* first = &Shaker();
    world.CreateObject("Second").AddComponent<CameraShake>();
    // The newcomer is gone after one frame, and the first service stays registered as the
    // instance.
    world.Frame();
    EXPECT_EQ(world.FindObject("Second"), nullptr);
    EXPECT_EQ(CameraShake::instance.Get(), first);

    // Loading the scene removes the registered service along with its object, so the new one takes
    // its place instead of giving way.
    world.LoadSceneNow("Ingame");
    EXPECT_NE(CameraShake::instance.Get(), first);
    EXPECT_TRUE(CameraShake::instance.IsAlive());
}

}  // namespace
