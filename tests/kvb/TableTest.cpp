/*
 * Exercises Table directly, without blobs or LocalDb: keyed lookup, insertion order, and how bad
 * keys and rows are refused. Most tests share a fixture with rows a, b and c numbered 1 to 3, and
 * check both the answer of a call and that the table kept its contents. Two small tests at the end
 * cover a table that supplies its own fallback rows and one to which nothing was added.
 */
#include "kvb/Table.h"

#include <gtest/gtest.h>

#include "TestRows.h"

namespace KVB::Test {
namespace {

using PlainTable = Table<std::string, PlainRow>;

class TableWithRows : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [id, number] : {std::pair("a", 1), std::pair("b", 2), std::pair("c", 3)}) {
            table.Add(std::string(id), MakeRow<PlainRow>(id, number));
        }
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const RowPtr& row : table.Elements()) {
            // A row may have no id, so such a row is shown as a marker instead of failing the
            // walk.
            ids.push_back(row->id().value_or("<null>"));
        }
        return ids;
    }
    // For keys known to be present; a missing key would dereference null.
    int NumberOf(const char* key) const { return std::dynamic_pointer_cast<PlainRow>(table.Get(key))->number; }

    PlainTable table;
};

TEST_F(TableWithRows, AddOfAPresentKeyFailsNamingItAndChangesNothing) {
    try {
        table.Add(std::string("b"), MakeRow<PlainRow>("b", 20));
        FAIL() << "added";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::InvalidArgument);
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: b");
    }
    // The count and the data list are checked separately, since the table exposes both and a
    // refused add must change neither.
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.dataList()->size(), 3u);
    EXPECT_EQ(NumberOf("b"), 2);
}

TEST_F(TableWithRows, TryAddOfAPresentKeyKeepsTheOldRow) {
    EXPECT_FALSE(table.TryAdd(std::string("a"), MakeRow<PlainRow>("a", 10)));
    EXPECT_EQ(NumberOf("a"), 1);
    EXPECT_TRUE(table.TryAdd(std::string("d"), MakeRow<PlainRow>("d", 4)));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TableWithRows, TryAddEmptyRowHandsOutADefaultRowOnlyForANewKey) {
    // Starts out non-null to show that a refused call clears the output.
    RowPtr row = MakeRow<PlainRow>("stale", 0);
    EXPECT_FALSE(table.TryAddEmptyRow(std::string("a"), row));
    EXPECT_EQ(row, nullptr);
    ASSERT_TRUE(table.TryAddEmptyRow(std::string("new"), row));
    // The key is not copied into the new row: it can be found under "new" while its own id stays
    // unset.
    EXPECT_EQ(row->id(), std::nullopt);
    EXPECT_EQ(table.Get("new"), row);
    EXPECT_EQ(table.GetFromIndex(3), row);
}

TEST_F(TableWithRows, PositionsOutsideTheTableAnswerNone) {
    EXPECT_EQ(table.GetFromIndex(-1), nullptr);
    // Count is 3 here, one past the last valid position 2.
    EXPECT_EQ(table.GetFromIndex(table.Count()), nullptr);
    EXPECT_EQ(table.GetFromIndex(0)->id(), "a");
    EXPECT_EQ(table.Get("zzz"), nullptr);
    // The index operator throws for a missing key where Get gives null.
    EXPECT_THROW(table["zzz"], KvbException);
}

TEST_F(TableWithRows, RemoveThenAddMovesTheRowToTheEnd) {
    const RowPtr a = table.Get("a");
    EXPECT_TRUE(table.Remove(std::string("a")));
    EXPECT_FALSE(table.Remove(std::string("a")));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b", "c"}));
    // Adding the same row object again puts it last; its former first position is not remembered.
    table.Add(std::string("a"), a);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(table.Get("a"), a);
}

TEST_F(TableWithRows, ElementsIsALiveViewAndAChangeDuringAWalkFailsIt) {
    const Sequence<RowPtr> elements = table.Elements();
    table.Add(std::string("d"), MakeRow<PlainRow>("d", 4));
    // The sequence was taken when there were three rows, so seeing four means it reads the table
    // at walk time.
    EXPECT_EQ(elements.ToVector().size(), 4u);
    try {
        for (const RowPtr& row : elements) {
            if (row->id() == "b") {
                // Removing during the walk is allowed in itself; it is the next step of the loop
                // that must throw.
                table.Remove(std::string("c"));
            }
        }
        FAIL() << "the walk went on";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::InvalidOperation);
    }
}

TEST_F(TableWithRows, UntypedKeysAndRowsAreChecked) {
    // The inner catch checks the kind and rethrows, so the outer check still fails if nothing was
    // thrown.
    EXPECT_THROW(
        {
            try {
                table.Get(42);
            } catch (const KvbException& e) {
                EXPECT_EQ(e.Kind(), ErrorKind::InvalidCast);
                throw;
            }
        },
        KvbException);
    try {
        table.Add(std::string("x"), MakeRow<SpecialRow>("x", 0));
        FAIL() << "added a row of another class";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::InvalidCast);
    }
    try {
        // An empty std::any plays the part of a null key.
        table.Add(std::any(), MakeRow<PlainRow>("x", 0));
        FAIL() << "added a null key";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::NullArgument);
    }
    table.Add(std::string("nothing"), nullptr);
    // Three rows plus the null one make 4, so the refused adds above left nothing behind. Get
    // gives null for a stored null row as well as for a missing key; the count tells them apart.
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Get("nothing"), nullptr);
}

class FallbackTable final : public Table<std::string, PlainRow>, public IPossibleNullDataTable<std::string, PlainRow> {
public:
    // Puts the requested key in the row's id, so a test can see which key was passed on.
    std::shared_ptr<PlainRow> DataIfNull(const std::string& key) override { return MakeRow<PlainRow>("fallback:" + key, -1); }
};

TEST(TableFallback, AMissingKeyIsAnsweredByDataIfNull) {
    FallbackTable table;
    table.Add(std::string("a"), MakeRow<PlainRow>("a", 1));
    EXPECT_EQ(table.Get("a")->id(), "a");
    EXPECT_EQ(table.Get("q")->id(), "fallback:q");
}

TEST(TableNotInstalled, ReadsAsEmptyAndClearDoesNotFail) {
    PlainTable table;
    // Nothing has been added yet, so the index is still null, and the calls below must cope with
    // that.
    EXPECT_EQ(table.indexedData(), nullptr);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Get("a"), nullptr);
    EXPECT_TRUE(table.Elements().ToVector().empty());
    EXPECT_FALSE(table.Remove(std::string("a")));
}

}  // namespace
}  // namespace KVB::Test
