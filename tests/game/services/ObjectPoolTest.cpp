/*
 * Checks the pool that lends out scene objects by tag, and the component that returns an object
 * after a set time. Spawning and returning are static calls served by one current pool, so a test
 * adds its pool before it spawns. A counter in the crate template tells reused copies from new
 * ones, and a probe on each crate notes what the object sees at the moment it is enabled. The
 * countdown tests use frames of 1/64 s so that the return falls on an exact frame.
 */
#include "game/services/ObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/Returntopool.h"
#include "tests/game/services/PoolFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::ObjectPool;

// Notes where its object stood, and under whom, each time it was enabled.
class Probe : public engine::Component {
public:
    void OnCreate() override { ++creations; }
    void OnEnable() override {
        // Read inside the callback, because a check after the spawn could not tell whether the
        // object was placed before or after it was enabled.
        enabledAt.push_back(GetTransform().Position());
        // Keeps only the latest parent, as a copied name; an object without a parent gives an
        // empty string.
        parentAtEnable = GetObject().Parent() != nullptr ? GetObject().Parent()->Name() : "";
    }

    int creations = 0;
    std::vector<Vector3> enabledAt;
    std::string parentAtEnable;
};

class ObjectPoolTest : public testing::Test, protected PoolFixture {
protected:
    ObjectPoolTest() {
        // Runs once for each crate built, whether the pool is being filled or grows later, so
        // builds counts both.
        world.RegisterTemplate("Crate", [this](SceneObject& root) {
            ++builds;
            root.AddComponent<Probe>();
        });
        world.RegisterTemplate("Barrel", [](SceneObject&) {});
    }

    // Needs a pool added under the default object name that has a record for this tag.
    SceneObject& Holder(const std::string& tag) { return *world.FindObject("ObjectPool")->FindDescendant(tag); }

    int builds = 0;
};

TEST_F(ObjectPoolTest, HandsOutIdleObjectsInTheOrderTheyWereReturned) {
    AddPool({Record("Crate", 3)});
    SceneObject* a = ObjectPool::SpawnFromPool("Crate", {});
    SceneObject* b = ObjectPool::SpawnFromPool("Crate", {});
    SceneObject* c = ObjectPool::SpawnFromPool("Crate", {});
    EXPECT_TRUE(a != b && b != c && a != c);

    // The return order b, c, a differs from the spawn order, and a stack would hand out a, c, b,
    // so only a queue passes.
    ObjectPool::ReturnToPool("Crate", *b);
    ObjectPool::ReturnToPool("Crate", *c);
    ObjectPool::ReturnToPool("Crate", *a);
    EXPECT_EQ(ObjectPool::SpawnFromPool("Crate", {}), b);
    EXPECT_EQ(ObjectPool::SpawnFromPool("Crate", {}), c);
    EXPECT_EQ(ObjectPool::SpawnFromPool("Crate", {}), a);
    // All three copies date from the filling; the later spawns built nothing.
    EXPECT_EQ(builds, 3);
}

TEST_F(ObjectPoolTest, AnEmptyQueueGrowsByExactlyOneCopyWhichIsHandedOut) {
    AddPool({Record("Crate", 0)});
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(Holder("Crate").Children().size(), 0u);

    SceneObject* first = ObjectPool::SpawnFromPool("Crate", {1, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(first->IsActiveInScene());
    // The first crate is still out, so the queue is empty again and a second copy has to be built.
    SceneObject* second = ObjectPool::SpawnFromPool("Crate", {2, 2});
    EXPECT_EQ(builds, 2);
    EXPECT_NE(first, second);
}

TEST_F(ObjectPoolTest, FillingRunsNoCallbacksAndASpawnPlacesBeforeItEnables) {
    AddPool({Record("Crate", 2)});
    world.CreateObject("Hand").GetTransform().SetPosition({10, 0});
    EXPECT_EQ(builds, 2);
    // The true argument includes inactive objects; without it the idle copies would not be found
    // and the loop would check nothing.
    for (Probe* idle : world.FindObjectsOfType<Probe>(true)) {
        EXPECT_FALSE(idle->GetObject().IsActiveSelf());
        EXPECT_EQ(idle->creations, 0);
    }

    SceneObject* plain = ObjectPool::SpawnFromPool("Crate", {3, 4});
    SceneObject* held = ObjectPool::SpawnFromPool("Crate", {5, 6}, world.FindObject("Hand")->GetTransform());
    EXPECT_EQ(plain->GetComponent<Probe>()->enabledAt, (std::vector<Vector3>{{3, 4}}));
    // The creation callback, held back while the copy was idle, has run once by the time the spawn
    // returns.
    EXPECT_EQ(plain->GetComponent<Probe>()->creations, 1);
    EXPECT_EQ(held->GetComponent<Probe>()->enabledAt, (std::vector<Vector3>{{5, 6}}));
    EXPECT_EQ(held->GetComponent<Probe>()->parentAtEnable, "Hand");
}

TEST_F(ObjectPoolTest, EachSpawnFormPlacesAsItSays) {
    AddPool({Record("Crate", 1)});
    SceneObject& hand = world.CreateObject("Hand");
    // The offset and turn make world and local values differ: a local rotation of 0 under the hand
    // reads as 90 in the world, and (1, 2) taken as a local position would miss the expected
    // point.
    hand.GetTransform().SetPositionAndRotation({10, 0}, 90.0f);

    struct Case {
        const char* form;
        SceneObject* (*spawn)(SceneObject& hand);
        const char* parent;
        float rotation;
        float localRotation;
    };
    const Case cases[] = {
        {"position keeps what the object had when returned",
         [](SceneObject&) { return ObjectPool::SpawnFromPool("Crate", {1, 2}); }, "Crate", 30.0f, 30.0f},
        {"parent form resets the local rotation",
         [](SceneObject& h) { return ObjectPool::SpawnFromPool("Crate", {1, 2}, h.GetTransform()); }, "Hand", 90.0f, 0.0f},
        {"rotation form sets the world rotation",
         [](SceneObject&) { return ObjectPool::SpawnFromPool("Crate", {1, 2}, 45.0f); }, "Crate", 45.0f, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        SceneObject* crate = ObjectPool::SpawnFromPool("Crate", {});
        crate->GetTransform().SetParent(nullptr);
        // Leaves a turn and a scale on the crate before it goes back, to show which of them each
        // spawn form keeps. The scale of 2 survives all three, the 30 degrees only the plain one.
        crate->GetTransform().SetRotation(30.0f);
        crate->GetTransform().SetLocalScale({2, 2, 1});
        ObjectPool::ReturnToPool("Crate", *crate);

        SceneObject* spawned = c.spawn(hand);
        // The pool holds one copy, so the spawn must hand back the crate that was just altered.
        ASSERT_EQ(spawned, crate);
        EXPECT_EQ(spawned->Parent()->Name(), c.parent);
        EXPECT_NEAR(spawned->GetTransform().Position().x, 1.0f, 1e-5f);
        EXPECT_NEAR(spawned->GetTransform().Position().y, 2.0f, 1e-5f);
        EXPECT_NEAR(spawned->GetTransform().Rotation(), c.rotation, 1e-4f);
        EXPECT_NEAR(spawned->GetTransform().LocalRotation(), c.localRotation, 1e-4f);
        EXPECT_NEAR(spawned->GetTransform().LossyScale().x, 2.0f, 1e-5f);
        ObjectPool::ReturnToPool("Crate", *spawned);
    }
}

TEST_F(ObjectPoolTest, AReturnDisablesAndMovesUnderTheNamedPoolsHolder) {
    AddPool({Record("Crate", 1), Record("Barrel", 0)});
    SceneObject* crate = ObjectPool::SpawnFromPool("Crate", {7, 7});
    crate->GetTransform().SetParent(&world.CreateObject("Hand").GetTransform());

    // The tag passed in decides where the object goes, not the pool it came from. Barrel starts
    // with no copies, so the spawn below can only find this crate.
    ObjectPool::ReturnToPool("Barrel", *crate);
    EXPECT_FALSE(crate->IsActiveSelf());
    EXPECT_EQ(crate->Parent(), &Holder("Barrel"));
    // The world position survives the change of parent.
    EXPECT_EQ(crate->GetTransform().Position(), (Vector3{7, 7}));
    EXPECT_EQ(ObjectPool::SpawnFromPool("Barrel", {}), crate);
}

TEST_F(ObjectPoolTest, ReturningAnIdleObjectAgainIsIgnored) {
    AddPool({Record("Crate", 2), Record("Barrel", 0)});
    SceneObject* once = ObjectPool::SpawnFromPool("Crate", {});
    ObjectPool::ReturnToPool("Crate", *once);
    ObjectPool::ReturnToPool("Crate", *once);
    ObjectPool::ReturnToPool("Barrel", *once);

    // The queue now holds the untouched crate and then this one. Had the second return queued it
    // again, the second and third spawns would both give the same object; instead the third finds
    // the queue empty and builds copy number three.
    SceneObject* first = ObjectPool::SpawnFromPool("Crate", {});
    SceneObject* second = ObjectPool::SpawnFromPool("Crate", {});
    SceneObject* third = ObjectPool::SpawnFromPool("Crate", {});
    EXPECT_TRUE(first != second && second != third && first != third);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(once->Parent(), &Holder("Crate")) << "the ignored return under another tag moved nothing";
}

TEST_F(ObjectPoolTest, MisusesFailWithoutCreatingOrMovingAnything) {
    engine::LogCapture log;
    EXPECT_THROW(ObjectPool::SpawnFromPool("Crate", {}), std::logic_error) << "no pool in the scene";

    AddPool({Record("Crate", 1)});
    SceneObject& loose = world.CreateObject("Loose");
    EXPECT_THROW(ObjectPool::SpawnFromPool("Nothing", {}), std::out_of_range);
    // The tag is looked up before the object is touched, so the loose object stays active and
    // without a parent.
    EXPECT_THROW(ObjectPool::ReturnToPool("Nothing", loose), std::out_of_range);
    EXPECT_TRUE(loose.IsActiveSelf());
    EXPECT_EQ(loose.Parent(), nullptr);
    EXPECT_EQ(builds, 1);

    world.Destroy(*world.FindObject("ObjectPool"));
    // Lets the destruction take effect before the next spawn looks for a pool.
    world.Frame();
    EXPECT_THROW(ObjectPool::SpawnFromPool("Crate", {}), std::logic_error) << "the scene's pool is gone";
}

TEST_F(ObjectPoolTest, ADuplicateTagEndsTheSetUpBeforeAnyPoolIsFilled) {
    engine::LogCapture log;
    // The first record is valid and asks for two copies, yet none is built, because the tags are
    // all checked before any filling. Barrel comes after the duplicate and never becomes a known
    // tag.
    AddPool({Record("Crate", 2), Record("Crate", 1, "Barrel"), Record("Barrel", 1)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Duplicate pool tag 'Crate'"));
    EXPECT_EQ(builds, 0);
    EXPECT_THROW(ObjectPool::SpawnFromPool("Barrel", {}), std::out_of_range);
}

TEST_F(ObjectPoolTest, ASecondPoolComponentDestroysItsOwnObjectAndTheFirstKeepsServing) {
    ObjectPool& first = AddPool({Record("Crate", 1)});
    AddPool({Record("Barrel", 1)}, "LatePool");
    // The late pool's object is gone only after a frame has run.
    world.Frame();
    EXPECT_EQ(world.FindObject("LatePool"), nullptr);
    EXPECT_EQ(ObjectPool::instance.Get(), &first);
    EXPECT_NE(ObjectPool::SpawnFromPool("Crate", {}), nullptr);
}

class ReturntopoolTest : public testing::Test, protected PoolFixture {
protected:
    ReturntopoolTest() {
        // Frames of 1/64 s sum exactly, so the one-second countdown ends on a known frame.
        world.Simulated()->SetFrameDelta(1.0 / 64.0);
        world.RegisterTemplate("Spark", [](SceneObject& root) { root.AddComponent<game::Returntopool>("Spark")->time = 1.0f; });
        AddPool({Record("Spark", 1)});
    }
};

TEST_F(ReturntopoolTest, ReturnsAfterItsTimeOfScaledTimeFrozenWhileTimeStands) {
    SceneObject* spark = ObjectPool::SpawnFromPool("Spark", {});
    engine::Time::SetTimeScale(0.0f);
    // 200 frames are more than three seconds of real time, so a countdown on unscaled time would
    // have ended long ago.
    world.RunFrames(200);
    EXPECT_TRUE(spark->IsActiveSelf());

    engine::Time::SetTimeScale(1.0f);
    // 63/64 s is just short of the full second; one more frame completes it.
    world.RunFrames(63);
    EXPECT_TRUE(spark->IsActiveSelf());
    world.RunFrames(1);
    EXPECT_FALSE(spark->IsActiveSelf());
}

TEST_F(ReturntopoolTest, AnEarlyReturnStopsTheCountdownAndTheNextLifeCountsTheFullTime) {
    SceneObject* spark = ObjectPool::SpawnFromPool("Spark", {});
    world.RunFrames(32);
    ObjectPool::ReturnToPool("Spark", *spark);
    ASSERT_EQ(ObjectPool::SpawnFromPool("Spark", {}), spark);

    world.RunFrames(63);
    EXPECT_TRUE(spark->IsActiveSelf()) << "the first life's countdown would have ended 32 frames ago";
    world.RunFrames(1);
    EXPECT_FALSE(spark->IsActiveSelf());
    EXPECT_NE(ObjectPool::SpawnFromPool("Spark", {}), nullptr);
    // The spawn above took the one idle copy. If the object had been queued twice, this spawn
    // would hand out the same one again.
    EXPECT_NE(ObjectPool::SpawnFromPool("Spark", {}), spark) << "returned once, so only one idle copy";
}

}  // namespace
