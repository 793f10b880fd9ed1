#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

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
    ExpectNear(child.GetTransform().TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(child.GetTransform().TransformPoint({1, 0, 0}), {10, 4, 1.5f});
    ExpectNear(child.GetTransform().InverseTransformPoint({10, 4, 1.5f}), {1, 0, 0});

    child.GetTransform().SetPosition({8, 0, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 1, -1});
    ExpectNear(child.GetTransform().Position(), {8, 0, 0});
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

    item.GetTransform().SetParent(&holder.GetTransform(), true);
    ExpectNear(item.GetTransform().Position(), {1, 2, 0});
    EXPECT_NEAR(item.GetTransform().Rotation(), 10, 1e-3f);
    ExpectNear(item.GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(item.GetTransform().GetSiblingIndex(), 0);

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
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&parent.GetTransform().GetChild(0).GetObject(), &c);
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(&parent.GetTransform().GetChild(2).GetObject(), &a);
    EXPECT_EQ(b.GetTransform().GetSiblingIndex(), 1);
    EXPECT_THROW(parent.GetTransform().SetParent(&a.GetTransform()), std::invalid_argument);
}

}  // namespace
}  // namespace engine
