#include "game/combat/CameraZoomToPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/combat/Player.h"
#include "tests/game/combat/ScreenPicture.h"
#include "tests/game/stage/IngameFixture.h"

namespace {

using engine::Vector3;
using game::CameraZoomToPlayer;

constexpr Vector3 kRest{0.0f, 0.0f, -10.0f};
constexpr Vector3 kPlayer{3.0f, 4.0f, 0.0f};

// A main camera at rest (size 5) carrying the zoom, and a player standing off-centre.
class CameraZoomToPlayerTest : public testing::Test {
protected:
    explicit CameraZoomToPlayerTest(bool orthographic = true) {
        world.RegisterScene("Zoom", [orthographic](engine::World& w) {
            engine::SceneObject& player = w.CreateObject("Player");
            player.GetTransform().SetPosition(kPlayer);
            engine::SceneObject& camera = w.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.GetTransform().SetPosition(kRest);
            camera.AddComponent<engine::Camera>()->orthographic = orthographic;
            camera.AddComponent<CameraZoomToPlayer>()->player = &player;
        });
        world.LoadSceneNow("Zoom");
        world.Frame();  // a zoom's first step, taken at the call, counts the last frame's time
    }

    CameraZoomToPlayer& Zoom() const { return *world.FindObject("Main Camera")->GetComponent<CameraZoomToPlayer>(); }
    engine::Camera& Lens() const { return *world.FindObject("Main Camera")->GetComponent<engine::Camera>(); }
    Vector3 At() const { return world.FindObject("Main Camera")->GetTransform().Position(); }

    /// The orthographic size after every step of a zoom, the first taken at the call itself.
    std::vector<float> SizesOfZoom(float in, float hold, float out, float factor, bool unscaled) {
        std::vector<float> sizes;
        Zoom().ZoomToPlayer(in, hold, out, factor, 60.0f, unscaled);
        while (Zoom().IsZooming()) {
            sizes.push_back(Lens().orthographicSize);
            world.Frame();
        }
        sizes.push_back(Lens().orthographicSize);
        return sizes;
    }

    engine::World world;
};

// In, hold and out follow the ease curve step by step on whichever clock the zoom counts: a
// scaled zoom stretches with the time scale, an unscaled one runs even while time stands still.
TEST_F(CameraZoomToPlayerTest, ZoomsInHoldsAndZoomsOutOnTheEaseCurveOfItsClock) {
    struct Case {
        const char* what;
        bool unscaled;
        float timeScale;
    };
    for (const Case& c : {Case{"scaled, normal speed", false, 1.0f}, Case{"scaled, half speed", false, 0.5f},
                          Case{"real time, time stopped", true, 0.0f}}) {
        SCOPED_TRACE(c.what);
        CameraZoomToPlayer& zoom = Zoom();
        zoom.CancelZoom(true);
        engine::Time::SetTimeScale(c.timeScale);
        world.Frame();
        const float dt = (c.unscaled ? 1.0f : c.timeScale) / 60.0f;
        const std::vector<float> sizes = SizesOfZoom(0.5f, 0.25f, 0.5f, 0.5f, c.unscaled);

        const int inSteps = static_cast<int>(0.5f / dt + 0.999f);
        ASSERT_GT(sizes.size(), static_cast<std::size_t>(2 * inSteps));
        for (int step = 0; step < inSteps; ++step) {
            const float progress = engine::MathUtil::EaseInOut((step + 1) * dt / 0.5f);
            EXPECT_NEAR(sizes[step], 5.0f - 2.5f * progress, 1e-3f) << "zoom-in step " << step;
        }
        EXPECT_NEAR(sizes[inSteps], 2.5f, 1e-4f) << "the hold keeps the zoomed size";
        const std::size_t holdAndOutSteps = sizes.size() - inSteps;
        // Each phase ends on a wait for the next frame: a step or two more than the bare time.
        EXPECT_NEAR(static_cast<float>(holdAndOutSteps) * dt, 0.75f, 4 * dt);
        EXPECT_NEAR(sizes.back(), 5.0f, 1e-4f) << "back at the resting size";
        // The zoom-out ends a fraction k (0.2 at 60 frames a second) of the way from rest towards
        // the player; the follow blend does not pile up frame after frame.
        const float k = 1.0f - std::pow(0.8f, dt * 60.0f);
        EXPECT_NEAR(At().x, kPlayer.x * k, 1e-3f);
        EXPECT_NEAR(At().y, kPlayer.y * k, 1e-3f);
        EXPECT_NEAR(At().z, -10.0f, 1e-4f);
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraZoomToPlayerTest, TheZoomFactorIsClampedAndAZeroDurationTakesOneStep) {
    struct Case {
        float factor;
        float expectedSize;
    };
    for (const Case& c : {Case{5.0f, 10.0f}, Case{0.0f, 0.5f}, Case{0.4f, 2.0f}}) {
        SCOPED_TRACE(c.factor);
        Zoom().CancelZoom(true);
        Zoom().ZoomToPlayer(0.0f, 1.0f, 0.5f, c.factor, 60.0f, false);
        EXPECT_NEAR(Lens().orthographicSize, c.expectedSize, 1e-4f) << "reached at the call itself";
    }
}

TEST_F(CameraZoomToPlayerTest, ARestartedZoomReturnsToTheFramingItStartedFrom) {
    Zoom().ZoomToPlayer(0.5f, 0.0f, 0.5f, 0.5f, 60.0f, false);
    world.RunFrames(15);
    const float partly = Lens().orthographicSize;
    ASSERT_LT(partly, 5.0f);
    ASSERT_GT(partly, 2.5f);
    const std::vector<float> sizes = SizesOfZoom(0.2f, 0.0f, 0.2f, 0.4f, false);
    EXPECT_NEAR(*std::min_element(sizes.begin(), sizes.end()), 2.0f, 1e-4f);
    EXPECT_NEAR(sizes.back(), partly, 1e-4f) << "the second zoom's start, not the resting size";
}

TEST_F(CameraZoomToPlayerTest, CancellingFreezesTheFramingOrSnapsBackToRest) {
    Zoom().ZoomToPlayer(0.5f, 1.0f, 0.5f, 0.5f, 60.0f, false);
    world.RunFrames(10);
    const float frozen = Lens().orthographicSize;
    const Vector3 frozenAt = At();
    Zoom().CancelZoom(false);
    world.RunFrames(10);
    EXPECT_FALSE(Zoom().IsZooming());
    EXPECT_EQ(Lens().orthographicSize, frozen);
    EXPECT_EQ(At().x, frozenAt.x);

    Zoom().ZoomToPlayer(0.5f, 1.0f, 0.5f, 0.5f, 60.0f, false);
    world.RunFrames(10);
    Zoom().CancelZoom(true);
    EXPECT_EQ(Lens().orthographicSize, 5.0f);
    EXPECT_EQ(At().x, kRest.x);
    EXPECT_EQ(At().y, kRest.y);
}

class PerspectiveZoomTest : public CameraZoomToPlayerTest {
protected:
    PerspectiveZoomTest() : CameraZoomToPlayerTest(false) {}
};

TEST_F(PerspectiveZoomTest, TheFieldOfViewTargetIsClampedAndTheSizeStaysAlone) {
    struct Case {
        float target;
        float expected;
    };
    for (const Case& c : {Case{150.0f, 100.0f}, Case{5.0f, 10.0f}, Case{40.0f, 40.0f}}) {
        SCOPED_TRACE(c.target);
        Zoom().CancelZoom(true);
        Zoom().ZoomToPlayer(0.0f, 1.0f, 0.5f, 0.5f, c.target, true);
        EXPECT_NEAR(Lens().fieldOfView, c.expected, 1e-4f);
        EXPECT_EQ(Lens().orthographicSize, 5.0f);
    }
}

TEST_F(CameraZoomToPlayerTest, WithoutAPlayerNothingMoves) {
    Zoom().player = {};
    Zoom().ZoomToPlayer(0.5f, 0.5f, 0.5f, 0.5f, 60.0f, false);
    world.RunFrames(5);
    EXPECT_EQ(Lens().orthographicSize, 5.0f);
    EXPECT_EQ(At().x, kRest.x);
}

// The run's camera halfway into a close-up on the avatar. Written as camera-zoom-mid-ease.png.
TEST(CameraZoomPicture, TheRunHalfwayIntoACloseUpOnTheAvatar) {
    IngameFixture f;
    ScreenPicture screen(f.world);
    engine::Camera* lens = engine::Camera::Main(f.world);
    ASSERT_NE(lens, nullptr);
    auto* zoom = lens->GetObject().AddComponent<CameraZoomToPlayer>();
    zoom->player = &f.world.FindObjectOfType<game::Player>()->GetObject();
    zoom->ZoomToPlayer(1.0f, 1.0f, 1.0f, 0.5f, 60.0f, true);
    f.world.RunFrames(29);  // the 30th step: half of the zoom-in
    EXPECT_NEAR(lens->orthographicSize, zoom->defaultOrthoSize * 0.75f, 0.05f);
    ASSERT_TRUE(screen.Save("camera-zoom-mid-ease.png"));
}

}  // namespace
