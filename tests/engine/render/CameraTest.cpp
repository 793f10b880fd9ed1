#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RecordingRenderer.h"

namespace engine {
namespace {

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

    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(10), 96.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    const Vector3 centre = camera.WorldToScreenPoint({1, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 270.0f);
    EXPECT_FLOAT_EQ(centre.y, 480.0f);
    EXPECT_FLOAT_EQ(centre.z, 10.0f);
    const Vector3 corner = camera.WorldToScreenPoint({1 - 2.8125f, 2 + 5, 0});
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 960.0f, 1e-3f);

    const Vector3 back = camera.ScreenToWorldPoint({100, 700, 10});
    const Vector3 again = camera.WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 100.0f, 1e-3f);
    EXPECT_NEAR(again.y, 700.0f, 1e-3f);
    EXPECT_NEAR(back.z, 0.0f, 1e-5f);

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
    hidden.GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(world), nullptr);

    Camera& first = AddCamera(world, "First", "MainCamera");
    AddCamera(world, "Second", "MainCamera");
    EXPECT_EQ(Camera::Main(world), &first);
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::Main(world), &disabled);
}

}  // namespace
}  // namespace engine
