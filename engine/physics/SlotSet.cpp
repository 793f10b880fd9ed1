#include "engine/physics/SlotSet.h"

namespace engine {

void SlotSet::MoveLastInto(std::size_t slot, std::size_t last) {
    const bool taken = slot != last && (Word(last) & Bit(last)) != 0;
    Erase(last);
    if (taken) {
        Insert(slot);
    } else {
        Erase(slot);
    }
}

std::uint64_t& SlotSet::Word(std::size_t slot) {
    const std::size_t word = slot / WordBits;
    if (word >= words.size()) {
        words.resize(word + 1, 0);
    }
    return words[word];
}

}  // namespace engine
