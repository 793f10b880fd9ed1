/*
 * Appends values to one growing buffer in the layout that `BinaryObjectReader` decodes. Multi-byte
 * values go out low byte first whatever the byte order of the machine, because they are split by
 * shifts.
 */
#include "kvb/BinaryObjectWriter.h"

#include "kvb/KvbException.h"
#include "kvb/Utf.h"

namespace KVB {

BinaryObjectWriter::BinaryObjectWriter(bool utf8Strings) : utf8Strings(utf8Strings) {}

void BinaryObjectWriter::WriteByte(std::uint8_t value) { data.push_back(value); }

void BinaryObjectWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        data.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

void BinaryObjectWriter::WriteString(const std::optional<std::string>& value) {
    if (!value) {
        WriteInt32(-1);
        return;
    }
    // An empty string needs its own header: in the UTF-8 form the complement of size 0 would be
    // -1, which already means null.
    if (value->empty()) {
        WriteInt32(0);
        return;
    }
    const std::u16string units = Utf8ToUtf16(*value);
    if (utf8Strings) {
        // For "abc" this writes ~3 = -4, then the UTF-16 length 3, then the three bytes.
        WriteInt32(~static_cast<std::int32_t>(value->size()));
        WriteInt32(static_cast<std::int32_t>(units.size()));
        data.insert(data.end(), value->begin(), value->end());
        return;
    }
    WriteInt32(static_cast<std::int32_t>(units.size()));
    for (const char16_t unit : units) {
        // Low byte first, so the unit 0xAC00 becomes 00 AC.
        data.push_back(static_cast<std::uint8_t>(unit));
        data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
}

void BinaryObjectWriter::WriteMemberCount(std::uint8_t count) {
    if (count >= 250 && count <= 254) {
        throw KvbException(ErrorKind::InvalidArgument, "member counts 250 to 254 are reserved", "count");
    }
    WriteByte(count);
}

void BinaryObjectWriter::WriteNull() { WriteByte(255); }

}  // namespace KVB
