/*
 * Decodes the binary object layout from a borrowed byte span by moving one cursor, `position`,
 * forward. Byte and integer reads check the bytes left before they touch the data, and the
 * member-count and string reads are built on top of them. A failed read throws and does not move
 * the cursor back, so it may already stand past a header that was read.
 */
#include "kvb/BinaryObjectReader.h"

#include "kvb/KvbException.h"
#include "kvb/Utf.h"

namespace KVB {

BinaryObjectReader::BinaryObjectReader(ByteSpan data) : data(data) {}

void BinaryObjectReader::RequireAtLeast(std::int64_t count) const {
    // The comparison is signed and 64 bits wide, so the doubled header from `ReadString`, at most
    // 2 * 2147483647 = 4294967294, fits without overflow.
    if (count > static_cast<std::int64_t>(Remaining())) {
        throw KvbException(ErrorKind::InsufficientData,
                           "insufficient data: " + std::to_string(count) + " bytes needed, " +
                               std::to_string(Remaining()) + " left");
    }
}

std::uint8_t BinaryObjectReader::ReadByte() {
    RequireAtLeast(1);
    return data[position++];
}

std::int32_t BinaryObjectReader::ReadInt32() {
    RequireAtLeast(4);
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The least significant byte comes first: 01 02 00 00 gives 0x0201, which is 513.
        bits |= static_cast<std::uint32_t>(data[position++]) << shift;
    }
    return static_cast<std::int32_t>(bits);
}

std::optional<std::uint8_t> BinaryObjectReader::ReadMemberCount(std::uint8_t expected, const std::string& typeName) {
    const std::uint8_t count = ReadByte();
    // The marker has to be tested before the range check, where 255 would be rejected for every
    // smaller `expected`.
    if (count == NullMarker) {
        return std::nullopt;
    }
    if (count > expected) {
        throw KvbException(ErrorKind::InvalidMemberCount, "invalid member count for " + typeName + ": expected " +
                                                              std::to_string(expected) + ", read " + std::to_string(count));
    }
    return count;
}

std::optional<std::string> BinaryObjectReader::ReadString() {
    const std::int32_t header = ReadInt32();
    if (header == -1) {
        return std::nullopt;
    }
    if (header == 0) {
        return std::string();
    }
    if (header > 0) {
        RequireAtLeast(2 * static_cast<std::int64_t>(header));
        std::u16string units(static_cast<std::size_t>(header), u'\0');
        for (char16_t& unit : units) {
            unit = static_cast<char16_t>(data[position] | (data[position + 1] << 8));
            position += 2;
        }
        return Utf16ToUtf8(units);
    }
    // The complement undoes the writer's: header -6 means 5 bytes. Header -1 was answered above,
    // so the count is at least 1 here.
    const std::int64_t byteCount = ~static_cast<std::int64_t>(header);
    const std::int32_t utf16Length = ReadInt32();
    // Each UTF-16 unit takes one to three UTF-8 bytes; anything else cannot be a real string.
    if (utf16Length <= 0 || byteCount < utf16Length || byteCount > 3 * static_cast<std::int64_t>(utf16Length)) {
        throw KvbException(ErrorKind::InvalidData, "implausible UTF-8 string header");
    }
    RequireAtLeast(byteCount);
    const auto* begin = reinterpret_cast<const char*>(data.data() + position);
    position += static_cast<std::size_t>(byteCount);
    return Utf16ToUtf8(Utf8ToUtf16(std::string_view(begin, static_cast<std::size_t>(byteCount))));
}

}  // namespace KVB
