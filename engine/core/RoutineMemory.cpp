#include "engine/core/RoutineMemory.h"

#include <array>
#include <new>
#include <vector>

namespace engine {
namespace {

// Under AddressSanitizer every block goes back to the heap, so a use after a routine's end is
// still caught there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool KeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool KeepBlocks = false;
#else
constexpr bool KeepBlocks = true;
#endif
#else
constexpr bool KeepBlocks = true;
#endif

constexpr std::size_t Granule = 16;
constexpr std::size_t LargestKept = 1024;
constexpr std::size_t MostKeptPerSize = 256;

std::size_t Granules(std::size_t size) { return (size + Granule - 1) / Granule; }

// Freed blocks by their size in granules.
struct Store {
    std::array<std::vector<void*>, LargestKept / Granule + 1> kept;
    bool closed = false;

    ~Store() {
        for (std::vector<void*>& blocks : kept) {
            for (void* block : blocks) {
                ::operator delete(block);
            }
            blocks.clear();
        }
        // Routines freed while the thread's statics go away then go straight to the heap.
        closed = true;
    }
};

Store& ThreadStore() {
    thread_local Store store;
    return store;
}

}  // namespace

void* RoutineMemory::Take(std::size_t size) {
    const std::size_t granules = Granules(size);
    Store& store = ThreadStore();
    if (!KeepBlocks || granules >= store.kept.size() || store.closed) {
        return ::operator new(size);
    }
    std::vector<void*>& blocks = store.kept[granules];
    if (!blocks.empty()) {
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }
    // Room for every block of this size that may come back, so giving one back never allocates.
    blocks.reserve(MostKeptPerSize);
    return ::operator new(granules * Granule);
}

void RoutineMemory::Give(void* block, std::size_t size) noexcept {
    const std::size_t granules = Granules(size);
    Store& store = ThreadStore();
    if (!KeepBlocks || granules >= store.kept.size() || store.closed) {
        ::operator delete(block);
        return;
    }
    std::vector<void*>& blocks = store.kept[granules];
    if (blocks.size() < blocks.capacity()) {
        blocks.push_back(block);
        return;
    }
    ::operator delete(block);
}

}  // namespace engine
