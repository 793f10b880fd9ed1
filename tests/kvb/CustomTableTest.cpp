/*
 * Tests the tables that LocalDb can answer with in place of the loaded ones: an overlay that
 * merges variant rows into an origin table, a virtual table that joins several tables behind one
 * interface, and the registry that chooses among them. Building the registry runs Init on its
 * tables, and an overlay merges the rows held at that moment. After that, a lookup goes to the
 * first registered table that answers for the row type, or else to the loaded table. The suite
 * shares one open database, so each test gets a new cost table and removes its resolver at the
 * end.
 */
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "kvb/CustomTableResolver.h"
#include "kvb/LoadedModules.h"
#include "kvb/custom_table/AdaptiveTable.h"
#include "kvb/custom_table/VirtualTable.h"

namespace KVB::Test {
namespace {

// A variant of AlphaRow that carries only the id and the price.
class CostRow final : public IRow {
public:
    const std::optional<std::string>& id() const override { return idValue; }
    std::optional<std::string> idValue;
    std::int32_t nextLevelCost = 0;

    static const TypeInfo& StaticType() {
        // Built on the first call and returned by reference from then on, so the type has one
        // address for the whole run. Each member pairs a getter that wraps the value in std::any
        // with a setter that unwraps it, which gives access to a row's values without knowing its
        // class.
        static const TypeInfo type{
            .name = "CostRow",
            .fullName = "KVB::Test::CostRow",
            .interfaces = {&IRow::StaticType()},
            .members = {{"id", [](const Object& r) { return std::any(dynamic_cast<const CostRow&>(r).idValue); },
                         [](Object& r, const std::any& v) {
                             // any_cast needs the exact stored type: a plain std::string in v
                             // would throw, although it converts to the optional.
                             dynamic_cast<CostRow&>(r).idValue = std::any_cast<std::optional<std::string>>(v);
                         }},
                        {"nextLevelCost",
                         [](const Object& r) { return std::any(dynamic_cast<const CostRow&>(r).nextLevelCost); },
                         [](Object& r, const std::any& v) {
                             dynamic_cast<CostRow&>(r).nextLevelCost = std::any_cast<std::int32_t>(v);
                         }}}};
        return type;
    }
};

std::shared_ptr<CostRow> Cost(const std::string& id, int cost) {
    auto row = std::make_shared<CostRow>();
    row->idValue = id;
    row->nextLevelCost = cost;
    return row;
}

// Lists the ids in element order, with separate markers for a missing row and for a row whose id
// is null.
std::vector<std::string> IdsOf(const ITable& table) {
    std::vector<std::string> ids;
    for (const RowPtr& row : table.Elements()) {
        ids.push_back(row ? row->id().value_or("<null id>") : "<null>");
    }
    return ids;
}

std::string MessageOfCall(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    // A call that throws nothing yields this text, so a missing exception shows up as an ordinary
    // mismatch of strings.
    return "no failure";
}

using Overlay = AdaptiveTable<AlphaRow, CostRow>;

// One opened database for the suite: Alpha holds a1 (cost 10), a2 (20), a3 (30).
class CustomTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Lives as long as the suite, because the database is opened once and not again for each
        // test.
        blobs = new MemoryBlobs();
        blobs->Put("KVB_Binary/AlphaUpgrade", UpgradeBlob<Alpha>({"a1", "a2", "a3"}));
        blobs->Put("KVB_Binary/BetaUpgrade", UpgradeBlob<Beta>({"b1"}));
        LocalDb::SetDefaultBinaryResolver(blobs->Resolver());
        LoadedModules::Set({&AlphaBetaModule()});
        LocalDb::Initialize(Password);
    }
    static void TearDownTestSuite() {
        // The resolver is replaced before the blobs are deleted, so that no later fetch can reach
        // the deleted object.
        LocalDb::SetDefaultBinaryResolver(LocalDbUtil::NoResources());
        delete blobs;
    }
    // Runs before each test, so changes to the cost table do not carry over. a2 is also an Alpha
    // id, with a cost of 222 against 20, while v1 and v2 have no Alpha row.
    void SetUp() override {
        auto costs = std::make_shared<Table<std::string, CostRow>>();
        for (const auto& row : {Cost("a2", 222), Cost("v1", 1), Cost("v2", 2)}) {
            costs->Add(*row->id(), row);
        }
        LocalDb::SetTable(CostRow::StaticType(), costs);
    }
    // Without this, the next test would still get its answers from this test's custom tables.
    void TearDown() override { LocalDb::SetCustomTableResolver(nullptr); }

    static inline MemoryBlobs* blobs = nullptr;
};

TEST_F(CustomTableTest, TheOverlayAnswersForTheOriginWhileItsSwitchIsOn) {
    bool on = false;
    // The switch is asked at each lookup, so flipping the captured variable changes the next
    // answer without a new resolver. The variable must outlive the lookups made through the
    // overlay.
    auto overlay = std::make_shared<Overlay>([&on] { return on; });
    LocalDb::SetCustomTableResolver(CustomTableResolver::Builder().Append<Overlay>(overlay).Build());
    const auto loaded = LocalDb::GetTableDirectlyFromOrigin(AlphaRow::StaticType());
    EXPECT_EQ(LocalDb::GetTable(AlphaRow::StaticType()), loaded);
    on = true;
    EXPECT_EQ(LocalDb::GetTable(AlphaRow::StaticType()), overlay);
    EXPECT_EQ(LocalDb::GetData<AlphaRow>("a2")->nextLevelCost, 222);
    // The table list and the lookup by row name go past the resolver: both give the loaded table
    // even while the overlay is on.
    EXPECT_EQ(LocalDb::GetTables()[0], loaded);
    std::shared_ptr<ITable> byName;
    EXPECT_TRUE(LocalDb::FindTableByRowName("AlphaUpgradeRow", byName));
    EXPECT_EQ(byName, loaded);
    on = false;
    EXPECT_EQ(LocalDb::GetData<AlphaRow>("a2")->nextLevelCost, 20);
}

TEST_F(CustomTableTest, VariantRowsReplaceInPlaceAndVariantOnlyRowsFollow) {
    Overlay overlay([] { return true; });
    overlay.Init();
    // a2 keeps its place at index 1, and the rows known only to the variant come after the three
    // origin rows, 3 + 2 = 5 in all.
    EXPECT_EQ(IdsOf(overlay), (std::vector<std::string>{"a1", "a2", "a3", "v1", "v2"}));
    EXPECT_EQ(overlay.Count(), 5);
    const auto replaced = std::dynamic_pointer_cast<AlphaRow>(overlay.GetFromIndex(1));
    EXPECT_EQ(replaced->nextLevelCost, 222);
    EXPECT_EQ(replaced, overlay.Get(std::string("a2")));
    const auto origin = LocalDb::GetTableDirectlyFromOrigin(AlphaRow::StaticType())->Get(std::string("a2"));
    // The merged row is an object of its own, so the loaded a2 keeps its cost of 20.
    EXPECT_NE(replaced, origin);
    const auto variantOnly = std::dynamic_pointer_cast<AlphaRow>(overlay.Get(std::string("v2")));
    EXPECT_EQ(variantOnly->nextLevelCost, 2);
    // v2 has no origin row to take values from, so a member that CostRow lacks stays at 0.
    EXPECT_EQ(variantOnly->level, 0);
    // The two ends differ: an index of -1 gives the first row, while an index equal to Count gives
    // null.
    EXPECT_EQ(overlay.GetFromIndex(-1)->id(), "a1");
    EXPECT_EQ(overlay.GetFromIndex(overlay.Count()), nullptr);
    const auto untouched = LocalDb::GetTableDirectlyFromOrigin(AlphaRow::StaticType())->Get(std::string("a3"));
    // A row without a variant is not copied. The overlay returns the loaded object itself, so a
    // change made through it would show in the origin too.
    EXPECT_EQ(overlay.Get(std::string("a3")), untouched);
    EXPECT_EQ(overlay.GetFromIndex(2), untouched);
}

TEST_F(CustomTableTest, MembersTheVariantLacksKeepTheOriginValues) {
    auto originRows = std::make_shared<Table<std::string, AlphaRow>>();
    auto row = std::make_shared<AlphaRow>();
    row->SetId("a2");
    // Values other than 0, so that a kept origin value can be told from a default one.
    row->level = 7;
    row->value = 70;
    originRows->Add(std::string("a2"), row);
    const auto loaded = LocalDb::GetTableDirectlyFromOrigin(AlphaRow::StaticType());
    LocalDb::SetTable(AlphaRow::StaticType(), originRows);
    Overlay overlay([] { return true; });
    overlay.Init();
    LocalDb::SetTable(AlphaRow::StaticType(), loaded);
    const auto merged = std::dynamic_pointer_cast<AlphaRow>(overlay.Get(std::string("a2")));
    EXPECT_EQ(merged->level, 7);
    EXPECT_EQ(merged->value, 70);
    EXPECT_EQ(merged->nextLevelCost, 222);
}

TEST_F(CustomTableTest, CompositeTablesRefuseEveryChange) {
    Overlay overlay([] { return true; });
    overlay.Init();
    VirtualTable<ISpecialRow> united({&SpecialRow::StaticType()});
    united.Init();
    RowPtr row;
    const std::vector<std::pair<ITable*, std::string>> tables{
        {&overlay, "[AdaptiveTable] 이 테이블을 변형하는 것은 허용되지 않습니다."},
        {&united, "[VirtualTable] 이 테이블을 변형하는 것은 허용되지 않습니다."}};
    for (const auto& [table, message] : tables) {
        // The arguments include a null row and a row of a type that neither table holds, yet each
        // call must fail with the table's own refusal message and not with a complaint about its
        // arguments.
        for (const auto& change : std::vector<std::function<void()>>{
                 [&] { table->Add(std::string("new"), MakeRow<PlainRow>("new", 1)); },
                 [&] { table->TryAdd(std::string("new"), nullptr); }, [&] { table->TryAddEmptyRow(std::string("x"), row); },
                 [&] { table->Remove(std::string("a1")); }, [&] { table->Clear(); }}) {
            EXPECT_EQ(MessageOfCall(change), message);
        }
    }
    // Still the five rows from Init, so the refused Remove and Clear took nothing away.
    EXPECT_EQ(overlay.Count(), 5);
}

TEST_F(CustomTableTest, TheVirtualTableUnitesTheLoadedTablesOfItsTypes) {
    auto special = std::make_shared<Table<std::string, SpecialRow>>();
    special->Add(std::string("s1"), MakeRow<SpecialRow>("s1", 1));
    special->Add(std::string("both"), MakeRow<SpecialRow>("both", 2));
    auto other = std::make_shared<Table<std::string, OtherSpecialRow>>();
    // The same id is in both tables, with numbers 2 and 3, to show which of them a lookup by id
    // finds.
    other->Add(std::string("both"), MakeRow<OtherSpecialRow>("both", 3));
    LocalDb::SetTable(SpecialRow::StaticType(), special);
    LocalDb::SetTable(OtherSpecialRow::StaticType(), other);

    // Implements the interface but has no table. It adds no rows to the union and does not make
    // Init fail.
    static const TypeInfo unloaded{.name = "UnloadedRow",
                                   .fullName = "KVB::Test::UnloadedRow",
                                   .interfaces = {&ISpecialRow::StaticType()}};
    auto united = std::make_shared<VirtualTable<ISpecialRow>>(
        std::vector<const TypeInfo*>{&SpecialRow::StaticType(), &unloaded, &OtherSpecialRow::StaticType()});
    LocalDb::SetCustomTableResolver(CustomTableResolver::Builder().Append<VirtualTable<ISpecialRow>>(united).Build());
    const auto table = LocalDb::GetTable(ISpecialRow::StaticType());
    ASSERT_EQ(table, united);
    EXPECT_EQ(table->Count(), 3);
    // Rows come in the order in which the types were listed, and equal ids are not merged: 2 from
    // the first table, none from the unloaded type and 1 from the last make 3.
    EXPECT_EQ(IdsOf(*table), (std::vector<std::string>{"s1", "both", "both"}));
    // A lookup by id gives the first match, number 2. The other row with that id can still be
    // reached by its index, as the next line shows.
    EXPECT_EQ(std::dynamic_pointer_cast<SpecialRow>(table->Get(std::string("both")))->number, 2);
    EXPECT_EQ(table->GetFromIndex(2), other->Get(std::string("both")));
    EXPECT_EQ(table->GetFromIndex(-5)->id(), "s1");
    EXPECT_EQ(table->GetFromIndex(3), nullptr);
    EXPECT_EQ(LocalDb::GetEnumerable<ISpecialRow>().ToVector().size(), 3u);

    // The constructor itself checks the types, so a row type without the interface is refused
    // before any Init. The message names the type by its full name.
    EXPECT_EQ(MessageOfCall([] { VirtualTable<ISpecialRow>({&SpecialRow::StaticType(), &PlainRow::StaticType()}); }),
              "[VirtualTable] KVB::Test::NumberRow1 형식은 KVB::Test::ISpecialRow 를 구현하지 않았으므로 VirtualTable에 "
              "사용될 수 없습니다.");
}

// Records the order of Init calls and answers for one row type.
class ProbeTable final : public ReadOnlyTable, public ICustomTableOf<ProbeTable> {
public:
    // The type and the log are kept as references, so both must outlive the probe. The tests
    // therefore declare the log before the probes.
    ProbeTable(std::string name, const TypeInfo& answersFor, std::vector<std::string>& log)
        : ReadOnlyTable("ProbeTable"), name(std::move(name)), answersFor(answersFor), log(log) {}
    void Init() override { log.push_back(name); }
    // Types are compared by address, which relies on StaticType handing out the same object each
    // time.
    bool IsEnableResolve(const TypeInfo& type) override { return &type == &answersFor; }
    int Count() const override { return 0; }
    RowPtr Get(const std::any&) const override { return nullptr; }
    Sequence<RowPtr> Elements() const override { return {}; }

private:
    std::string name;
    const TypeInfo& answersFor;
    std::vector<std::string>& log;
};

TEST_F(CustomTableTest, TheRegistryInitsInOrderOnceAndTheFirstAnswerWins) {
    std::vector<std::string> log;
    auto a = std::make_shared<ProbeTable>("a", BetaRow::StaticType(), log);
    auto b = std::make_shared<ProbeTable>("b", BetaRow::StaticType(), log);
    CustomTableResolver::Builder builder;
    EXPECT_EQ(&builder.Append<ProbeTable>(a), &builder);
    const auto registry = builder.Append<ProbeTable>(b).Build();
    // Build has already run both Inits, in the order of the Append calls.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // Init on a finished registry finds nothing left in the queue, so the log stays at two
    // entries.
    registry->Init();
    EXPECT_EQ(log.size(), 2u);
    std::shared_ptr<ITable> table;
    EXPECT_TRUE(registry->TryResolveCustomTable(BetaRow::StaticType(), table));
    // Both probes answer for BetaRow, and the one appended first wins.
    EXPECT_EQ(table, a);
    // A miss also clears the output, which still held the first probe from the call above.
    EXPECT_FALSE(registry->TryResolveCustomTable(AlphaRow::StaticType(), table));
    EXPECT_EQ(table, nullptr);

    // With nothing registered, the lookup falls through to the loaded table.
    const auto empty = CustomTableResolver::Builder().Build();
    LocalDb::SetCustomTableResolver(empty);
    EXPECT_EQ(LocalDb::GetTable(BetaRow::StaticType()), LocalDb::GetTableDirectlyFromOrigin(BetaRow::StaticType()));
}

// Has the custom-table interface without being a table, so Append accepts it at compile time and
// has to refuse it at run time with an InvalidCast failure.
class NotATable final : public ICustomTableOf<NotATable> {
public:
    void Init() override {}
    bool IsEnableResolve(const TypeInfo&) override { return true; }
};

TEST_F(CustomTableTest, OnlyTablesRegisterAndAFailedInitStaysQueued) {
    CustomTableResolver::Builder builder;
    try {
        builder.Append<NotATable>(std::make_shared<NotATable>());
        FAIL() << "registered a custom table that is not a table";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::InvalidCast);
    }
    try {
        builder.Append<NotATable>(nullptr);
        FAIL() << "registered no table";
    } catch (const KvbException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::NullArgument);
    }
    std::vector<std::string> log;
    // The two refusals above leave the builder usable, and this probe counts how often Init is
    // run.
    builder.Append<ProbeTable>(std::make_shared<ProbeTable>("first", BetaRow::StaticType(), log));
    // Alpha is loaded, but the variant type has no table, so Init of this overlay throws.
    auto failing = std::make_shared<AdaptiveTable<AlphaRow, PlainRow>>([] { return true; });
    builder.Append<AdaptiveTable<AlphaRow, PlainRow>>(failing);
    EXPECT_EQ(MessageOfCall([&] { builder.Build(); }), "[AdaptiveTable] no loaded table for KVB::Test::NumberRow1");
    // Reading an overlay whose Init failed throws as well; it does not pass for an empty table
    // with a count of 0.
    EXPECT_EQ(MessageOfCall([&] { failing->Count(); }), "[AdaptiveTable] Init has not built this table yet");
    EXPECT_EQ(MessageOfCall([&] { builder.Build(); }), "[AdaptiveTable] no loaded table for KVB::Test::NumberRow1");
    // A failed Build drops nothing from its queue, not even the table whose Init went well. The
    // second Build therefore runs the probe again before it meets the same failure: two builds,
    // two entries.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

}  // namespace
}  // namespace KVB::Test
