/*
 * Contrasts the two handle types when their target is destroyed. A weak Handle reads as unset once
 * the destruction has taken effect, while a StrongHandle keeps the component readable even after
 * its world is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Stage : public Component {
public:
    // Being static, this handle outlives every World in the tests, so a test that fills it must
    // also reset it.
    static StrongHandle<Stage> instance;
    int currentStage = 0;
    void OnCreate() override { instance = this; }
};
StrongHandle<Stage> Stage::instance;

TEST(Handles, WeakReadsUnsetOnlyAfterDestroyNotWhenDisabled) {
    World world;
    SceneObject& object = world.CreateObject("enemy");
    auto* stage = object.AddComponent<Stage>();
    Handle<SceneObject> objectHandle(&object);
    Handle<Stage> componentHandle(stage);

    object.SetActive(false);
    EXPECT_TRUE(objectHandle);
    EXPECT_EQ(componentHandle.Get(), stage);

    object.SetActive(true);
    world.Destroy(object);
    EXPECT_TRUE(objectHandle);  // destroy takes effect at the end of the frame
    world.Frame();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(componentHandle.Get(), nullptr);
    // Access through an unset handle throws instead of following a dead pointer.
    EXPECT_THROW(componentHandle->currentStage = 1, std::runtime_error);
}

TEST(Handles, StrongInstanceStaysReadableAfterItsSceneIsUnloaded) {
    Handle<Stage> weak;
    {
        World world;
        world.RegisterScene("03.Ingame", [](World& w) { w.CreateObject("StageManager").AddComponent<Stage>(); });
        world.RegisterScene("02.Menu", [](World& w) { w.CreateObject("menu"); });
        world.LoadSceneNow("03.Ingame");
        weak = Stage::instance.Get();
        Stage::instance->currentStage = 7;
        // Unlike LoadSceneNow, this load waits for the end of the next frame, when the old scene's
        // objects are destroyed.
        world.LoadScene("02.Menu");
        world.Frame();
        EXPECT_FALSE(weak);
        // IsAlive turns false here, yet the handle itself still tests true below: being destroyed
        // and being unset are separate states.
        EXPECT_FALSE(Stage::instance.IsAlive());
    }
    ASSERT_TRUE(Stage::instance);
    EXPECT_EQ(Stage::instance->currentStage, 7);
    EXPECT_EQ(Stage::instance->GetObject().Name(), "StageManager");
    // Lets go of the component so that the static handle does not carry it into later tests.
    Stage::instance.Reset();
}

}  // namespace
}  // namespace engine
