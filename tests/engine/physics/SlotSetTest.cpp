/*
 * Marks slots in a SlotSet, takes them out again and compares the result with the expected list,
 * also after moves that mimic a list filling a gap with its last item.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/physics/SlotSet.h"

namespace engine {
namespace {

using Slots = std::vector<std::size_t>;

// Gathers the slots in the order the set hands them out, and leaves it empty.
Slots TakeAll(SlotSet& set) {
    Slots taken;
    set.TakeAll([&](std::size_t slot) { taken.push_back(slot); });
    return taken;
}

TEST(SlotSet, GivesItsSlotsBackInOrderOnceAndFollowsTheLastItemsMoves) {
    struct Case {
        const char* name;
        std::function<void(SlotSet&)> change;
        Slots taken;
    };
    // Slots 0..199 of a list of 200; the list's last item sits at 199.
    const Case cases[] = {
        {"inserted out of order, across words", [](SlotSet& s) { s.Insert(130); s.Insert(3); s.Insert(64); s.Insert(3); }, {3, 64, 130}},
        {"erased", [](SlotSet& s) { s.Insert(5); s.Insert(70); s.Erase(5); }, {70}},
        {"a marked last item moves into a free slot", [](SlotSet& s) { s.Insert(199); s.MoveLastInto(7, 199); }, {7}},
        {"an unmarked last item clears the slot it moves into", [](SlotSet& s) { s.Insert(7); s.MoveLastInto(7, 199); }, {}},
        {"the marked last item leaves itself", [](SlotSet& s) { s.Insert(199); s.MoveLastInto(199, 199); }, {}},
        {"cleared", [](SlotSet& s) { s.Insert(1); s.Insert(150); s.Clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotSet set;
        // The slots must be covered before a case inserts any; 200 makes 199 the last one.
        set.Cover(200);
        c.change(set);
        EXPECT_EQ(TakeAll(set), c.taken);
        // The first take must have removed the marks, so a second finds nothing.
        EXPECT_EQ(TakeAll(set), Slots{});
    }
}

}  // namespace
}  // namespace engine
