#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "kvb/Bytes.h"

namespace KVB {

/// Reads the layout of `BinaryObjectWriter` with every read bounds-checked: reading past the
/// end fails with InsufficientData, an implausible UTF-8 string header with InvalidData.
/// Borrows the bytes, which must outlive it.
class BinaryObjectReader {
public:
    explicit BinaryObjectReader(ByteSpan data);

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    /// An object's member count; none for the null marker. A count above `expected` fails with
    /// InvalidMemberCount naming `typeName`; fewer members are accepted.
    std::optional<std::uint8_t> ReadMemberCount(std::uint8_t expected, const std::string& typeName);
    /// A string in either form; none for the null header.
    std::optional<std::string> ReadString();
    /// Fails with InsufficientData when `count` exceeds the bytes left, so a huge count is
    /// rejected before anything is allocated for it.
    void RequireAtLeast(std::int64_t count) const;
    std::size_t Remaining() const { return data.size() - position; }

    static constexpr std::uint8_t NullMarker = 255;

private:
    ByteSpan data;
    std::size_t position = 0;
};

}  // namespace KVB
