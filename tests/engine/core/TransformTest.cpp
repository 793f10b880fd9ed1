/*
 * Checks how transforms combine along a parent chain, how they behave when moved to another
 * parent, and how siblings are ordered. Most expectations are world values worked out by hand from
 * local ones. The last test instead applies the same changes to two worlds, one with caches and
 * one without, and demands equal results, so it needs no worked numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A point is scaled, then turned, then moved by the parent. The child's (1, 0, 0.5) becomes (2, 0,
// 0.5), then (0, 2, 0.5), then (10, 2, 1.5).
TEST(Transforms, WorldPlacementThroughARotatedScaledParent) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 1});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({1, 0, 0.5f});

    ExpectNear(child.GetTransform().Position(), {10, 2, 1.5f});
    EXPECT_NEAR(child.GetTransform().Rotation(), 90, 1e-4f);
    // A direction is turned but neither moved nor scaled, so its length stays 1 under a parent
    // scaled by 2.
    ExpectNear(child.GetTransform().TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(child.GetTransform().TransformPoint({1, 0, 0}), {10, 4, 1.5f});
    ExpectNear(child.GetTransform().InverseTransformPoint({10, 4, 1.5f}), {1, 0, 0});

    // Setting the world position works back through the parent: the offset (-2, 0, -1) turned by
    // -90 is (0, 2, -1), and divided by the scale it is (0, 1, -1).
    child.GetTransform().SetPosition({8, 0, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 1, -1});
    ExpectNear(child.GetTransform().Position(), {8, 0, 0});
}

// The result lies from 0 up to but not including 360. Parent and child turns add up first: -200
// and -200 make -400, which reads as 320.
TEST(Transforms, WorldRotationsReadBackWithinOneTurn) {
    // Local turns of a parent and its child, and the world rotation they read back as.
    const struct {
        float parent;
        float child;
        float world;
    } cases[] = {
        {0, 0, 0},        {359.5f, 0, 359.5f}, {300, 60, 0},     {-0.5f, 0, 359.5f}, {-359.5f, 0, 0.5f},
        {-360, 0, 0},     {-200, -200, 320},   {725, 0, 5},      {-725, 0, 355},     {-1e-6f, 0, 0},
    };
    for (const auto& c : cases) {
        World world;
        SceneObject& parent = world.CreateObject("parent");
        parent.GetTransform().SetLocalRotation(c.parent);
        SceneObject& child = parent.CreateChild("child");
        child.GetTransform().SetLocalRotation(c.child);
        // Floats near 360 are about 3e-5 apart, so -1e-6 plus a whole turn rounds to 360 itself.
        // That must read as 0, and the tolerance does not let 360 pass.
        EXPECT_NEAR(child.GetTransform().Rotation(), c.world, 1e-3f) << c.parent << " then " << c.child;
    }
}

TEST(Transforms, ReparentingKeepsWorldPlacementOrLocalValues) {
    World world;
    SceneObject& holder = world.CreateObject("holder");
    holder.GetTransform().SetLocalPosition({5, 5, 0});
    holder.GetTransform().SetLocalRotation(45);
    holder.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& item = world.CreateObject("item");
    item.GetTransform().SetLocalPosition({1, 2, 0});
    item.GetTransform().SetLocalRotation(10);

    // Keeping the world placement means new local values: the local turn becomes 10 - 45 = -35 and
    // the local scale 0.5, which the holder's 2 brings back to 1.
    item.GetTransform().SetParent(&holder.GetTransform(), true);
    ExpectNear(item.GetTransform().Position(), {1, 2, 0});
    EXPECT_NEAR(item.GetTransform().Rotation(), 10, 1e-3f);
    ExpectNear(item.GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(item.GetTransform().GetSiblingIndex(), 0);

    // With false the local values stay and the item may jump in the world. Without a parent, local
    // and world position are the same.
    item.GetTransform().SetParent(nullptr, false);
    ExpectNear(item.GetTransform().Position(), item.GetTransform().LocalPosition());
    EXPECT_EQ(holder.GetTransform().ChildCount(), 0);
}

TEST(Transforms, SiblingOrder) {
    World world;
    SceneObject& parent = world.CreateObject("p");
    SceneObject& a = parent.CreateChild("a");
    SceneObject& b = parent.CreateChild("b");
    SceneObject& c = parent.CreateChild("c");
    // The order goes from a, b, c to c, a, b here, and to c, b, a once a is moved last, which
    // leaves b at index 1.
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&parent.GetTransform().GetChild(0).GetObject(), &c);
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(&parent.GetTransform().GetChild(2).GetObject(), &a);
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1);
    // A parent placed under its own child would close a loop, so the call must refuse it.
    EXPECT_THROW(parent.GetTransform().SetParent(&a.GetTransform()), std::invalid_argument);
}

// A chain root → middle → leaf (and a spare root), changed step by step; after every step the
// kept placements must read exactly as those of a world that works every read out afresh.
struct Chain {
    // Caching is chosen before any object exists, so both chains are built in the same way. The
    // leaf gets an offset and a turn of its own because a leaf at its parent's origin would not
    // move when the parent turns.
    explicit Chain(bool caches) {
        world.SetCachesEnabled(caches);
        root = &world.CreateObject("root");
        spare = &world.CreateObject("spare");
        middle = &root->CreateChild("middle");
        leaf = &middle->CreateChild("leaf");
        leaf->GetTransform().SetLocalPosition({1, 2, 0.5f});
        leaf->GetTransform().SetLocalRotation(15);
    }
    World world;
    SceneObject* root;
    SceneObject* spare;
    SceneObject* middle;
    SceneObject* leaf;
};

TEST(Transforms, KeptPlacementsFollowEveryChangeUpTheChain) {
    // The steps build on each other, so their order matters: the spare is turned while nothing
    // hangs under it, and moved while it carries the middle and the leaf. Lambdas without captures
    // convert to plain function pointers, and the chain comes in as an argument so that one step
    // can change both worlds.
    const std::vector<std::pair<const char*, void (*)(Chain&)>> steps = {
        {"root moved", [](Chain& c) { c.root->GetTransform().SetLocalPosition({3, -1, 2}); }},
        {"root turned", [](Chain& c) { c.root->GetTransform().Rotate(30); }},
        {"root scaled", [](Chain& c) { c.root->GetTransform().SetLocalScale({2, 0.5f, 1}); }},
        {"middle set in world space", [](Chain& c) { c.middle->GetTransform().SetPositionAndRotation({4, 4, 0}, 200); }},
        {"spare turned", [](Chain& c) { c.spare->GetTransform().SetLocalRotation(-70); }},
        {"middle under spare, placement kept", [](Chain& c) { c.middle->GetTransform().SetParent(&c.spare->GetTransform(), true); }},
        {"spare moved", [](Chain& c) { c.spare->GetTransform().Translate({1, 1, 1}); }},
        {"middle back, local values kept", [](Chain& c) { c.middle->GetTransform().SetParent(&c.root->GetTransform(), false); }},
        {"leaf to the root", [](Chain& c) { c.leaf->GetTransform().SetParent(nullptr, true); }},
    };
    Chain kept(true);
    Chain fresh(false);
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        const std::uint32_t before = kept.leaf->GetTransform().ChangeCount();
        const Vector3 leafBefore = kept.leaf->GetTransform().Position();
        change(kept);
        change(fresh);
        for (SceneObject* Chain::*member : {&Chain::root, &Chain::middle, &Chain::leaf}) {
            const Transform& a = (kept.*member)->GetTransform();
            const Transform& b = (fresh.*member)->GetTransform();
            // Compared exactly, not within a tolerance, so a kept value must equal a freshly
            // worked one to the last bit.
            EXPECT_EQ(a.Position(), b.Position()) << (kept.*member)->Name();
            EXPECT_EQ(a.Rotation(), b.Rotation()) << (kept.*member)->Name();
            EXPECT_EQ(a.LossyScale(), b.LossyScale()) << (kept.*member)->Name();
            EXPECT_EQ(a.TransformPoint({1, 1, 1}), b.TransformPoint({1, 1, 1})) << (kept.*member)->Name();
        }
        // Whatever moved the leaf in the world also advanced its change count.
        if (kept.leaf->GetTransform().Position() != leafBefore) {
            // The check runs one way only: a count that advances without a move is accepted, a
            // move without an advance is not.
            EXPECT_GT(kept.leaf->GetTransform().ChangeCount(), before);
        }
    }
}

}  // namespace
}  // namespace engine
