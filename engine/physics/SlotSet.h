#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Some of the slots of a list whose items leave by a swap with the last one, taken back in slot
/// order: the order a walk over the whole list would meet them in, at the cost of the few taken.
/// A slot must be covered (see `Cover`) before it is inserted, erased or moved.
class SlotSet {
public:
    /// Makes room for the slots below `count`; the room never shrinks.
    void Cover(std::size_t count);
    void Insert(std::size_t slot) { words[slot / WordBits] |= Bit(slot); }
    void Erase(std::size_t slot) { words[slot / WordBits] &= ~Bit(slot); }
    /// The list's last item, at `last`, moved into `slot`, which its own item left.
    void MoveLastInto(std::size_t slot, std::size_t last);
    void Clear() { words.assign(words.size(), 0); }
    /// Takes out every slot in order and calls `visit(slot)` on each, after it is taken out.
    template <class Visit>
    void TakeAll(Visit visit);

private:
    static constexpr std::size_t WordBits = 64;
    static std::uint64_t Bit(std::size_t slot) { return std::uint64_t{1} << (slot % WordBits); }
    bool Contains(std::size_t slot) const { return (words[slot / WordBits] & Bit(slot)) != 0; }

    std::vector<std::uint64_t> words;
};

template <class Visit>
void SlotSet::TakeAll(Visit visit) {
    for (std::size_t word = 0; word < words.size(); ++word) {
        while (words[word] != 0) {
            const auto bit = static_cast<std::size_t>(std::countr_zero(words[word]));
            words[word] &= words[word] - 1;
            visit(word * WordBits + bit);
        }
    }
}

}  // namespace engine
