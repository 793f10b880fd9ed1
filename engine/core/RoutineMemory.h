#pragma once

#include <cstddef>

namespace engine {

/// Memory of routines' frames and states, kept by size when freed and handed to the next routine
/// of that size: pooled effects start a routine on every enable, and this way their starts seldom
/// reach the heap. Each thread has its own store; blocks above 1 KiB are not kept.
class RoutineMemory {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

/// An allocator over `RoutineMemory`, for the routine states' shared pointers.
template <class T>
struct RoutineAllocator {
    using value_type = T;

    RoutineAllocator() = default;
    template <class U>
    RoutineAllocator(const RoutineAllocator<U>&) noexcept {}  // NOLINT: rebinding converts implicitly

    T* allocate(std::size_t count) { return static_cast<T*>(RoutineMemory::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { RoutineMemory::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RoutineAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
