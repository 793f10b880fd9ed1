/*
 * Checks how a SpriteMaskIsolator shares out sorting orders so that each masked object draws in a
 * range of its own. Build assembles an inactive object with a mask and sprites, then activates it,
 * and the tests read back the orders on the sorting group, the mask and the sprites. Objects built
 * in one test share the fixture's world, and the first test relies on blocks being handed out in
 * the order of activation.
 */
#include "game/combat/SpriteMaskIsolator.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::SceneObject;
using engine::SpriteRenderer;
using game::SpriteMaskIsolator;

// An inactive object with one mask and `renderers` sprite renderers below it, the last one on
// an inactive child; the isolator is added before it is first activated.
class SpriteMaskIsolatorTest : public testing::Test {
protected:
    SpriteMaskIsolator& Build(int renderers, int presetBase = -1) {
        SceneObject& root = world.CreateObject("Masked" + std::to_string(built++));
        root.SetActive(false);
        root.CreateChild("Mask").AddComponent<engine::SpriteMask>();
        for (int i = 0; i < renderers; ++i) {
            SceneObject& child = root.CreateChild("Sprite" + std::to_string(i));
            child.AddComponent<SpriteRenderer>();
            child.SetActive(i + 1 < renderers);
        }
        auto* isolator = root.AddComponent<SpriteMaskIsolator>();
        // Set before the activation below, which claims the block: the default -1 means none is
        // held yet, and a preset of 0 or more is kept as the base.
        isolator->baseOrder = presetBase;
        root.SetActive(true);
        return *isolator;
    }

    static std::vector<int> Orders(const SpriteMaskIsolator& isolator) {
        std::vector<int> orders;
        // The true argument includes inactive children; without it the last sprite of every Build
        // would be missing.
        for (SpriteRenderer* r : isolator.GetObject().GetComponentsInChildren<SpriteRenderer>(true)) {
            orders.push_back(r->sortingOrder);
        }
        return orders;
    }

    static const engine::SpriteMask& MaskOf(const SpriteMaskIsolator& isolator) {
        return *isolator.GetObject().GetComponentInChildren<engine::SpriteMask>(true);
    }

    engine::World world;
    int built = 0;
};

TEST_F(SpriteMaskIsolatorTest, EachInstanceGetsItsOwnBlockOfOrders) {
    SpriteMaskIsolator& first = Build(3);
    SpriteMaskIsolator& second = Build(12);
    const int a = first.baseOrder;
    const int b = second.baseOrder;
    EXPECT_GE(a, 0);
    // The step is ten although the second object has twelve sprites, so block size does not follow
    // sprite count.
    EXPECT_EQ(b, a + 10);

    EXPECT_EQ(first.GetComponent<engine::SortingGroup>()->sortingOrder, a);
    EXPECT_EQ(Orders(first), (std::vector<int>{a + 1, a + 2, a + 3}));
    const engine::SpriteMask& mask = MaskOf(second);
    EXPECT_TRUE(mask.isCustomRangeActive);
    EXPECT_EQ(mask.backSortingOrder, b);
    EXPECT_EQ(mask.frontSortingOrder, b + 9);
    // Renderers beyond the block's end all share its last order, the inactive one included.
    const std::vector<int> orders = Orders(second);
    ASSERT_EQ(orders.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // With twelve sprites, i = 7 gives b + 8, i = 8 gives b + 9, and 9 to 11 stay at b + 9.
        EXPECT_EQ(orders[i], std::min(b + i + 1, b + 9)) << i;
    }

    // A pooled object keeps its block from one life to the next.
    second.GetObject().SetActive(false);
    second.GetObject().SetActive(true);
    EXPECT_EQ(second.baseOrder, b);
    // A new object gets the very next block, so switching the second one off and on used none up.
    EXPECT_EQ(Build(1).baseOrder, b + 10);
}

TEST_F(SpriteMaskIsolatorTest, OrdersAtTheTopOfTheRangeStopThereInsteadOfWrapping) {
    // The block would end at INT_MAX + 4, which an int cannot hold. Sprites 0 to 4 take INT_MAX -
    // 4 to INT_MAX, and 5 to 7 stay at INT_MAX.
    SpriteMaskIsolator& top = Build(8, INT_MAX - 5);
    EXPECT_EQ(MaskOf(top).frontSortingOrder, INT_MAX);
    const std::vector<int> orders = Orders(top);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(orders[i], i < 5 ? INT_MAX - 4 + i : INT_MAX) << i;
    }
}

}  // namespace
