/*
 * Pins down the bytes that BinaryObjectWriter produces and BinaryObjectReader accepts. A string
 * starts with a little-endian 32-bit header: zero or more counts the UTF-16 units that follow, -1
 * means null, and a lower value is the bitwise complement of a UTF-8 byte count, followed by a
 * second integer with the UTF-16 length. The tests either send values through both classes or give
 * the reader bytes spelled out by hand.
 */
#include <gtest/gtest.h>

#include "kvb/BinaryObjectReader.h"
#include "kvb/BinaryObjectWriter.h"
#include "kvb/KvbException.h"

namespace KVB {
namespace {

// Returns the kind of failure of a single string read. A read that succeeds yields General, so a
// caller must expect some other kind to tell the two apart.
ErrorKind FailureOf(const Bytes& data) {
    try {
        BinaryObjectReader reader(data);
        reader.ReadString();
    } catch (const KvbException& e) {
        return e.Kind();
    }
    return ErrorKind::General;
}

TEST(BinaryObjectStrings, Utf16AndUtf8FormsReadAlike) {
    for (const std::string text : {"a", "attack_01", "한글 행", "emoji 😀 pair", "mixed ü ß €"}) {
        BinaryObjectWriter utf16;
        BinaryObjectWriter utf8(true);
        utf16.WriteString(text);
        utf8.WriteString(text);
        BinaryObjectReader fromUtf16(utf16.Data());
        BinaryObjectReader fromUtf8(utf8.Data());
        EXPECT_EQ(fromUtf16.ReadString(), text);
        EXPECT_EQ(fromUtf8.ReadString(), text);
        // The low two header bytes hold the whole unit count for texts this short: "a" gives 1.
        EXPECT_GT(utf16.Data()[0] | (utf16.Data()[1] << 8), 0) << text;
        EXPECT_EQ(utf8.Data()[3] & 0x80, 0x80) << text;  // negative header: the UTF-8 form
    }
}

TEST(BinaryObjectStrings, NullAndEmptyHaveTheirOwnHeaders) {
    BinaryObjectWriter writer;
    writer.WriteString(std::nullopt);
    writer.WriteString(std::string());
    // Neither header has anything behind it, so each of the two strings takes exactly four bytes.
    EXPECT_EQ(writer.Data(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
    BinaryObjectReader reader(writer.Data());
    EXPECT_EQ(reader.ReadString(), std::nullopt);
    EXPECT_EQ(reader.ReadString(), std::string());
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(BinaryObjectStrings, MalformedHeadersFail) {
    // UTF-16 form claiming 3 units with 2 bytes behind it.
    EXPECT_EQ(FailureOf({3, 0, 0, 0, 'a', 0}), ErrorKind::InsufficientData);
    // UTF-16 form claiming two billion units.
    EXPECT_EQ(FailureOf({0, 0, 0, 0x7F}), ErrorKind::InsufficientData);
    // UTF-8 form of 2 bytes (header ~2) claiming 5 UTF-16 units: impossible.
    EXPECT_EQ(FailureOf({0xFD, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 'a', 'b'}), ErrorKind::InvalidData);
    // UTF-8 form of 4 bytes with only 1 behind it.
    EXPECT_EQ(FailureOf({0xFB, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0, 'a'}), ErrorKind::InsufficientData);
    // The header itself cut short.
    EXPECT_EQ(FailureOf({1, 0}), ErrorKind::InsufficientData);
}

TEST(BinaryObjectStrings, IllFormedTextBecomesReplacementCharacters) {
    // One UTF-16 unit, D800: a high surrogate without its partner. It is read as U+FFFD, which is
    // EF BF BD in UTF-8.
    const Bytes loneSurrogate{1, 0, 0, 0, 0x00, 0xD8};
    BinaryObjectReader utf16(loneSurrogate);
    EXPECT_EQ(utf16.ReadString(), "\xEF\xBF\xBD");
    // The header is -3, whose complement is 2 bytes. C3 opens a two-byte sequence that 'a' cannot
    // continue, so C3 alone is replaced and 'a' survives.
    const Bytes badUtf8{0xFD, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0xC3, 'a'};
    BinaryObjectReader utf8(badUtf8);
    // The literal is split because 'a' is a hex digit and would otherwise be read as part of the
    // last escape.
    EXPECT_EQ(utf8.ReadString(), "\xEF\xBF\xBD" "a");
}

TEST(BinaryObjectLayout, IntegersAreLittleEndianAndReservedCountsAreRefused) {
    BinaryObjectWriter writer;
    writer.WriteInt32(-2);
    writer.WriteInt32(0x01020304);
    writer.WriteMemberCount(4);
    writer.WriteNull();
    EXPECT_EQ(writer.Data(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 4, 255}));
    for (const int reserved : {250, 254}) {
        EXPECT_THROW(writer.WriteMemberCount(static_cast<std::uint8_t>(reserved)), KvbException);
    }
    BinaryObjectReader reader(writer.Data());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadByte(), 4);
    EXPECT_EQ(reader.ReadByte(), 255);
    // All ten bytes are used up, which also shows that the refused member counts wrote nothing.
    EXPECT_THROW(reader.ReadByte(), KvbException);
}

}  // namespace
}  // namespace KVB
