/*
 * Checks loading a table from an encrypted blob and writing it back as plain bytes. Payload
 * assembles the plaintext, Blob encrypts it under TestKey, and the load is given the same key. The
 * plaintext is a member count for the table, an int32 entry count for the map, and then a key and
 * a row per entry, with each row opening with its own member count. The load tests cover good
 * layouts first and then broken ones with their error kinds; the serialize tests skip encryption
 * and compare bytes directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "kvb/BinarySerializer.h"
#include "kvb/EncryptUtil.h"
#include "kvb/KvbException.h"
#include "tables/UpgradeTables.h"

namespace KVB {
namespace {

using Row = AttackPowerUpgradeRow;
using Table = AttackPowerUpgradeTable;

const Bytes& TestKey() {
    // The parentheses matter: they make 32 bytes of 0x5A, where braces would make a list of two
    // bytes.
    static const Bytes key(32, 0x5A);
    return key;
}

// Builds a payload byte by byte, so each case shows the layout it exercises.
class Payload {
public:
    // The flag picks the string encoding for the whole payload, UTF-16 by default.
    explicit Payload(bool utf8 = false) : writer(utf8) {}
    // Writes a member count, which opens both the table and each row. 255 stands for a null
    // object.
    Payload& Count(std::uint8_t count) {
        writer.WriteByte(count);
        return *this;
    }
    Payload& Int(std::int32_t value) {
        writer.WriteInt32(value);
        return *this;
    }
    // An empty optional writes a null string, which is not the same as an empty one.
    Payload& Text(std::optional<std::string> value) {
        writer.WriteString(value);
        return *this;
    }
    /// A full row: count 4, id, level, value, nextLevelCost.
    Payload& Row4(const std::string& id, std::int32_t level, std::int32_t value, std::int32_t cost) {
        return Count(4).Text(id).Int(level).Int(value).Int(cost);
    }
    // Encrypts what has been written so far. The stream hands back chars, and copying them into
    // Bytes turns them into unsigned values without changing the bits.
    Bytes Blob() const {
        std::ostringstream out;
        EncryptUtil::Encrypt(writer.Data(), TestKey(), &out);
        const std::string text = out.str();
        return Bytes(text.begin(), text.end());
    }
    const Bytes& Plain() const { return writer.Data(); }

private:
    BinaryObjectWriter writer;
};

// get() waits for the load and rethrows its failure, so a bad payload fails the calling test here.
std::shared_ptr<Table> Loaded(const Payload& payload) {
    auto table = std::make_shared<Table>();
    table->LoadBinaryAsync(payload.Blob(), TestKey()).get();
    return table;
}

// Gives null when the row is of another type.
std::shared_ptr<Row> RowAt(const Table& table, int index) { return std::dynamic_pointer_cast<Row>(table.GetFromIndex(index)); }

TEST(UpgradeTableLoad, RowsComeInBlobOrderByPositionAndByKey) {
    // The keys run z, a, m, so a table that sorted its rows would fail the checks by position.
    const auto table = Loaded(Payload().Count(1).Int(3).Text("z").Row4("z", 1, 10, 50).Text("a").Row4("a", 2, 11, 60)
                                  .Text("m").Row4("m", 3, 12, 70));
    ASSERT_EQ(table->Count(), 3);
    EXPECT_EQ(RowAt(*table, 0)->id(), "z");
    EXPECT_EQ(RowAt(*table, 1)->id(), "a");
    EXPECT_EQ(RowAt(*table, 2)->nextLevelCost, 70);
    EXPECT_EQ((*table)["a"]->level, 2);
    EXPECT_EQ((*table)["m"]->value, 12);
    EXPECT_EQ(table->dataList()->size(), 3u);
}

TEST(UpgradeTableLoad, EmptyTableAndShortRowsLoadWithDefaults) {
    EXPECT_EQ(Loaded(Payload().Count(1).Int(0))->Count(), 0);
    // A row may hold fewer than four members. Count 2 carries the id and level, so level becomes 7
    // while value and nextLevelCost stay 0; count 0 carries nothing, so the id stays null.
    const auto table = Loaded(Payload().Count(1).Int(2).Text("two").Count(2).Text("two").Int(7).Text("none").Count(0));
    const auto two = RowAt(*table, 0);
    EXPECT_EQ(two->id(), "two");
    EXPECT_EQ(two->level, 7);
    EXPECT_EQ(two->value, 0);
    EXPECT_EQ(two->nextLevelCost, 0);
    EXPECT_EQ(RowAt(*table, 1)->id(), std::nullopt);
}

TEST(UpgradeTableLoad, Utf16AndUtf8IdsLoadAlike) {
    const auto fromUtf16 = Loaded(Payload().Count(1).Int(1).Text("공격_01").Row4("공격_01", 1, 1, 1));
    const auto fromUtf8 = Loaded(Payload(true).Count(1).Int(1).Text("공격_01").Row4("공격_01", 1, 1, 1));
    EXPECT_EQ(RowAt(*fromUtf16, 0)->id(), "공격_01");
    EXPECT_EQ(RowAt(*fromUtf8, 0)->id(), "공격_01");
    EXPECT_NE((*fromUtf8)["공격_01"], nullptr);
}

TEST(UpgradeTableLoad, NullIdLoadsAndTheKeyNotTheIdAddressesTheRow) {
    const auto table = Loaded(Payload().Count(1).Int(2).Text("k1").Count(4).Text(std::nullopt).Int(1).Int(2).Int(3)
                                  .Text("k2").Row4("other", 4, 5, 6));
    EXPECT_EQ(RowAt(*table, 0)->id(), std::nullopt);
    EXPECT_EQ((*table)["k2"]->id(), "other");
    // "other" is the id inside the row stored under "k2". Lookup goes by map key, and Get answers
    // null for a key that is absent.
    EXPECT_EQ(table->Get(std::string("other")), nullptr);
}

struct BadPayload {
    std::string name;
    // A function, so the payload is built when its test runs and not when the cases are
    // registered.
    std::function<Payload()> payload;
    ErrorKind kind;
};

void PrintTo(const BadPayload& c, std::ostream* os) { *os << c.name; }

class UpgradeTableRejects : public ::testing::TestWithParam<BadPayload> {};

TEST_P(UpgradeTableRejects, TheLoadFailsAndTheTableKeepsWhatItHad) {
    auto table = std::make_shared<Table>();
    // The call stands outside the try on purpose: a load failure has to arrive through the future,
    // and a throw from the call itself would fail the test.
    std::future<void> load = table->LoadBinaryAsync(GetParam().payload().Blob(), TestKey());
    try {
        load.get();
        FAIL() << "loaded";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), GetParam().kind) << e.what();
    }
    // The table was new, so what it had is a null map and a count of 0. A map left behind by a
    // half-finished load would show here.
    EXPECT_EQ(table->indexedData(), nullptr);
    EXPECT_EQ(table->Count(), 0);
}

// Each payload departs from the layout in one place. In stringBeyondData the 40 sits where the
// key's length belongs and announces 40 UTF-16 units, 80 bytes, while 4 bytes follow. In
// bytesAfterTheTable the first zero is a complete empty map and the second is 4 bytes too many.
// Map count -1 means a null map, and a table count of 0 means the map is not there at all; both
// are InvalidData, whereas too many members is InvalidMemberCount.
INSTANTIATE_TEST_SUITE_P(
    Layout, UpgradeTableRejects,
    ::testing::Values(
        BadPayload{"rowCount5", [] { return Payload().Count(1).Int(1).Text("a").Count(5).Text("a").Int(1).Int(2).Int(3).Int(4); },
                   ErrorKind::InvalidMemberCount},
        BadPayload{"tableCount2", [] { return Payload().Count(2).Int(0).Int(0); }, ErrorKind::InvalidMemberCount},
        BadPayload{"nullKey", [] { return Payload().Count(1).Int(1).Text(std::nullopt).Row4("a", 1, 1, 1); },
                   ErrorKind::NullArgument},
        BadPayload{"duplicateKey", [] { return Payload().Count(1).Int(2).Text("a").Row4("a", 1, 1, 1).Text("a").Row4("a", 2, 2, 2); },
                   ErrorKind::DuplicateKey},
        BadPayload{"mapCountBeyondData", [] { return Payload().Count(1).Int(1000).Text("a").Row4("a", 1, 1, 1); },
                   ErrorKind::InsufficientData},
        BadPayload{"stringBeyondData", [] { return Payload().Count(1).Int(1).Int(40).Int(0); }, ErrorKind::InsufficientData},
        BadPayload{"rowCutShort", [] { return Payload().Count(1).Int(1).Text("a").Count(4).Text("a").Int(1); },
                   ErrorKind::InsufficientData},
        BadPayload{"tableWithoutMap", [] { return Payload().Count(0); }, ErrorKind::InvalidData},
        BadPayload{"nullMap", [] { return Payload().Count(1).Int(-1); }, ErrorKind::InvalidData},
        BadPayload{"nullTable", [] { return Payload().Count(255); }, ErrorKind::InvalidData},
        BadPayload{"bytesAfterTheTable", [] { return Payload().Count(1).Int(0).Int(0); }, ErrorKind::InvalidData},
        BadPayload{"emptyPlaintext", [] { return Payload(); }, ErrorKind::InsufficientData}),
    [](const auto& info) { return info.param.name; });

TEST(UpgradeTableSerialize, WritesTheLayoutItReads) {
    Table table;
    auto row = std::make_shared<Row>();
    row->SetId("attack_01");
    row->level = 1;
    row->value = 10;
    row->nextLevelCost = 50;
    table.Add(std::string("attack_01"), row);
    auto shared = std::make_shared<Table>();
    // The second table takes over the map built through Add, since Serialize is given a shared
    // pointer and the first table lives on the stack.
    shared->SetIndexedData(table.indexedData());
    const Bytes bytes = BinarySerializer::Serialize(shared);
    EXPECT_EQ(bytes, Payload().Count(1).Int(1).Text("attack_01").Row4("attack_01", 1, 10, 50).Plain());
    const auto back = BinarySerializer::Deserialize<std::shared_ptr<Table>>(bytes);
    EXPECT_EQ((*back)["attack_01"]->nextLevelCost, 50);
    // A null table is the single byte 255, which the nullTable case above refuses as a load.
    EXPECT_EQ(BinarySerializer::Serialize(std::shared_ptr<Table>()), Bytes{255});
}

TEST(UpgradeTableSerialize, ReadingIntoAnExistingRowKeepsTheMembersNotRead) {
    auto row = std::make_shared<Row>();
    // Values other than the default 0, so a reader that reset the members it did not read would be
    // caught.
    row->value = 99;
    row->nextLevelCost = 98;
    const Bytes bytes = Payload().Count(2).Text("kept").Int(3).Plain();
    BinaryObjectReader reader(bytes);
    Row::Deserialize(reader, row);
    EXPECT_EQ(row->id(), "kept");
    EXPECT_EQ(row->level, 3);
    EXPECT_EQ(row->value, 99);
    EXPECT_EQ(row->nextLevelCost, 98);
}

}  // namespace
}  // namespace KVB
