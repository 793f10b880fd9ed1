#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace KVB {

/// An owned byte buffer.
using Bytes = std::vector<std::uint8_t>;
/// A read-only view of bytes.
using ByteSpan = std::span<const std::uint8_t>;

}  // namespace KVB
