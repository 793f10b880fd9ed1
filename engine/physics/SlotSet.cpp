/*
 * Grows a bit set of slots and keeps it matching a list's swap-removals.
 */
#include "engine/physics/SlotSet.h"

namespace engine {

void SlotSet::Cover(std::size_t count) {
    const std::size_t needed = (count + WordBits - 1) / WordBits;
    if (words.size() < needed) {
        words.resize(needed, 0);
    }
}

void SlotSet::MoveLastInto(std::size_t slot, std::size_t last) {
    // Read before `last` is erased; when slot equals last, nothing moves in.
    const bool taken = slot != last && Contains(last);
    Erase(last);
    if (taken) {
        Insert(slot);
    } else {
        Erase(slot);
    }
}

}  // namespace engine
