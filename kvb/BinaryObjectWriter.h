#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kvb/Bytes.h"

namespace KVB {

/// Writes the binary object layout: little-endian integers, one-byte member counts (255 for
/// a null object) and strings as a 32-bit header (-1 null, 0 empty, n > 0 UTF-16 units, or
/// the complement of the UTF-8 byte count followed by the UTF-16 length and the bytes).
class BinaryObjectWriter {
public:
    /// `utf8Strings` picks the UTF-8 string form; otherwise strings are written as UTF-16.
    explicit BinaryObjectWriter(bool utf8Strings = false);

    void WriteByte(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteString(const std::optional<std::string>& value);
    /// A member count; 250 to 254 are reserved and fail with InvalidArgument.
    void WriteMemberCount(std::uint8_t count);
    /// The null object marker (255).
    void WriteNull();

    const Bytes& Data() const { return data; }

private:
    Bytes data;
    bool utf8Strings;
};

}  // namespace KVB
