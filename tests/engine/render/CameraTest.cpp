/*
 * Checks how a camera converts between world points and screen pixels, which camera counts as the
 * main one, and that a rolled camera's conversions agree with the pixels really drawn. Screen
 * points have their origin at the bottom left with y upward, and their z is the distance ahead of
 * the camera. The first tests compare numbers worked out by hand; the last draws a frame off
 * screen and reads it back.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/core/MathUtil.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace engine {
namespace {

// Leaves the camera at its defaults, which the numbers below rely on: orthographic, with 5 units
// from the middle to the top.
Camera& AddCamera(World& world, const char* name, const char* tag) {
    SceneObject& object = world.CreateObject(name);
    object.SetTag(tag);
    return *object.AddComponent<Camera>();
}

TEST(Camera, ConvertsBetweenWorldAndFieldPixels) {
    World world;
    test::RecordingRenderer renderer(540, 960);
    world.AddSystem<RenderSystem>(world, renderer);
    Camera& camera = AddCamera(world, "Main Camera", "MainCamera");
    camera.GetTransform().SetPosition({1, 2, -10});

    // 960 pixels over 2 × 5 units make 96 a unit.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(10), 96.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    const Vector3 centre = camera.WorldToScreenPoint({1, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 270.0f);
    EXPECT_FLOAT_EQ(centre.y, 480.0f);
    EXPECT_FLOAT_EQ(centre.z, 10.0f);
    // Half the view is 5 units high and 5 × 0.5625 = 2.8125 wide, so this point is the upper left
    // corner.
    const Vector3 corner = camera.WorldToScreenPoint({1 - 2.8125f, 2 + 5, 0});
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 960.0f, 1e-3f);

    // A z of 10 means 10 ahead of the camera at −10, which lands on world z = 0.
    const Vector3 back = camera.ScreenToWorldPoint({100, 700, 10});
    const Vector3 again = camera.WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 100.0f, 1e-3f);
    EXPECT_NEAR(again.y, 700.0f, 1e-3f);
    EXPECT_NEAR(back.z, 0.0f, 1e-5f);

    // Half the size shows half the height: 960 / 5 = 192.
    camera.orthographicSize = 2.5f;
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(10), 192.0f);
}

TEST(Camera, PerspectiveScalesWithDistance) {
    World world;
    Camera& camera = AddCamera(world, "Main Camera", "MainCamera");
    camera.orthographic = false;
    camera.fieldOfView = 90.0f;
    camera.GetTransform().SetPosition({0, 0, -10});
    // No render system: the field is 540 × 960; 90° sees 10 units up at distance 10.
    EXPECT_NEAR(camera.PixelsPerUnit(10), 48.0f, 1e-3f);
    EXPECT_NEAR(camera.PixelsPerUnit(20), 24.0f, 1e-3f);
    // The point at z = 10 is 20 ahead of the camera, where a unit is 24 pixels, so 5 units are 120
    // to the right of the middle.
    const Vector3 far = camera.WorldToScreenPoint({5, 0, 10});
    EXPECT_NEAR(far.x, 270.0f + 120.0f, 1e-3f);
    const Vector3 back = camera.ScreenToWorldPoint({390, 480, 20});
    EXPECT_NEAR(back.x, 5.0f, 1e-4f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world;
    AddCamera(world, "Untagged", "Untagged");
    Camera& disabled = AddCamera(world, "Disabled", "MainCamera");
    disabled.SetEnabled(false);
    Camera& hidden = AddCamera(world, "Hidden", "MainCamera");
    // The other way to be out of use: the camera is enabled but its object is inactive.
    hidden.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);

    Camera& first = AddCamera(world, "First", "MainCamera");
    AddCamera(world, "Second", "MainCamera");
    EXPECT_EQ(Camera::Main(world), &first);
    // Once enabled it wins over "First" because it was made earlier; the order of enabling does
    // not count.
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::Main(world), &disabled);
}

// The clear and game-over effects roll the camera by 12°: the picture turns the other way, and
// the screen/world conversions turn with it, so a point converted lands on what is drawn there.
TEST(Camera, ARolledCameraTurnsThePictureAndItsConversions) {
    World world;
    std::unique_ptr<SdlRenderer> screen = SdlRenderer::CreateHeadless(540, 960);
    world.AddSystem<RenderSystem>(world, *screen);
    Camera& camera = AddCamera(world, "Main Camera", "MainCamera");
    camera.backgroundColor = Color::Black();
    camera.GetTransform().SetPositionAndRotation({0.5f, -0.5f, -10}, 12.0f);
    // A white bar 4 units long and 0.2 high along the world's x axis, through the eye's height.
    SceneObject& bar = world.CreateObject("bar");
    bar.GetTransform().SetPosition({0.5f, -0.5f, 0});
    // 400 by 20 pixels become 4 by 0.2 units, that is 100 pixels a unit.
    bar.AddComponent<SpriteRenderer>()->sprite = Sprite::FromSvgText(test::RectSvg(400, 20));
    world.Frame();
    const PixelBuffer picture = screen->ReadPixels();
    const auto at = [&](Vector3 screenPoint) {
        // Rows of the picture count from the top and screen y from the bottom, so y = 480 is read
        // from row 960 − 1 − 480 = 479.
        return picture.At(static_cast<int>(screenPoint.x), picture.Height() - 1 - static_cast<int>(screenPoint.y));
    };

    // Points on both sides of the eye and within the bar's half length of 2, so a turn the wrong
    // way cannot pass.
    for (const float along : {-1.5f, -0.8f, 0.9f, 1.6f}) {
        SCOPED_TRACE(along);
        const Vector3 onBar = camera.WorldToScreenPoint({0.5f + along, -0.5f, 0});
        EXPECT_TRUE(test::ColorNear(at(onBar), Color::White())) << "the bar, where the camera says it is";
        // Turned 12° the other way on screen: 96 px a unit × along × sin 12° off the level line.
        EXPECT_NEAR(onBar.y - 480.0f, -96.0f * along * std::sin(12.0f * MathUtil::Deg2Rad), 0.05f);
        // Even at 0.8 the bar is 96 × 0.8 × sin 12° ≈ 16 pixels off the level line, more than its
        // half thickness of about 10, so this pixel shows the background.
        EXPECT_TRUE(test::ColorNear(at({onBar.x, 480.0f, 10.0f}), Color::Black())) << "not where a level camera shows it";
        const Vector3 back = camera.ScreenToWorldPoint(onBar);
        EXPECT_NEAR(back.x, 0.5f + along, 1e-4f);
        EXPECT_NEAR(back.y, -0.5f, 1e-4f);
    }
}

}  // namespace
}  // namespace engine
