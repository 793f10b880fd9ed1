#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/RoutineMemory.h"

namespace engine {
namespace {

struct Block {
    unsigned char* bytes;
    std::size_t size;
    unsigned char mark;
};

Block Take(std::size_t size, unsigned char mark) {
    auto* bytes = static_cast<unsigned char*>(RoutineMemory::Take(size));
    std::memset(bytes, mark, size);
    return {bytes, size, mark};
}

bool Intact(const Block& block) {
    for (std::size_t i = 0; i < block.size; ++i) {
        if (block.bytes[i] != block.mark) {
            return false;
        }
    }
    return true;
}

// Blocks of kept sizes, of sizes just past a size class and of sizes too large to keep, handed
// out, given back in a scattered order and handed out again, never share a byte.
TEST(RoutineMemory, BlocksInUseNeverOverlapWhateverTheirSizeAndOrder) {
    const std::vector<std::size_t> sizes{1, 15, 16, 17, 100, 250, 1024, 1025, 4000};
    std::vector<Block> live;
    unsigned char mark = 1;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size : sizes) {
            for (int copy = 0; copy < 3; ++copy) {
                live.push_back(Take(size, mark++));
            }
        }
        for (std::size_t i = live.size(); i-- > 0;) {
            if (i % 2 == static_cast<std::size_t>(round % 2)) {
                RoutineMemory::Give(live[i].bytes, live[i].size);
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        for (const Block& block : live) {
            ASSERT_TRUE(Intact(block)) << "a block of " << block.size << " bytes was handed out twice";
        }
    }
    for (const Block& block : live) {
        RoutineMemory::Give(block.bytes, block.size);
    }
}

}  // namespace
}  // namespace engine
