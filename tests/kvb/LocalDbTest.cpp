/*
 * Drives the process-wide LocalDb through opening, reading, changing rows, reopening and failing,
 * with small encrypted blobs held in memory. The fixture stores the blobs, gives LocalDb a
 * resolver over them and sets the module list; Open then loads the tables with the test password.
 * The published database outlives a test, so tests that read data open it again first, and the one
 * about the unopened state skips itself if it runs too late. Hooks and sinks that refer to local
 * variables are replaced before those variables go away.
 */
#include "kvb/LocalDb.h"

#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"

namespace KVB::Test {
namespace {

const std::string NotInitialized =
    "[LocalDb] 인스턴스를 가져오는데 실패했습니다.\n이는 LocalDb를 초기화 하지 않은채로 가져오려 했거나 비정상적으로 "
    "생성된 바이너리 파일을 읽으려 했을수도 있습니다. 자세한 내용은 발생한 에러로그를 참고해주세요.";

KvbException FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const KvbException& e) {
        return e;
    }
    return KvbException(ErrorKind::General, "no failure");
}

// Unwraps an aggregate that should hold exactly one failure. The checks are EXPECT and not ASSERT
// because the function returns a value, so the empty case needs its own guard before index 0 is
// read.
std::string InnerMessage(const KvbException& aggregate) {
    EXPECT_EQ(aggregate.Kind(), ErrorKind::Aggregate);
    EXPECT_EQ(aggregate.InnerExceptions().size(), 1u);
    return aggregate.InnerExceptions().empty() ? "" : MessageOf(aggregate.InnerExceptions()[0]);
}

std::vector<std::string> IdsOf(const Sequence<std::shared_ptr<AlphaRow>>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) {
        // Dereferences the optional id, so the rows passed in must have one.
        ids.push_back(*row->id());
    }
    return ids;
}

// A loadable table whose plaintext is its row ids separated by commas; it and its rows count
// their post-load initialisation, and it records whether the database was published by then.
class InitializingTable final : public Table<std::string, PlainRow>, public ITableBinaryLoader, public IInitializable {
public:
    // Static because LocalDb creates the table through its factory, and a test has no instance to
    // set up beforehand. It outlives the test, so it must be cleared after use.
    static inline std::function<void()> onInitialize;
    const std::string& AssetPath() const override {
        static const std::string path = "KVB_Binary/Initializing";
        return path;
    }
    std::future<void> LoadBinaryAsync(ByteSpan textBytes, ByteSpan encryptKey) override {
        const Bytes plain = EncryptUtil::Decrypt(textBytes, encryptKey);
        std::stringstream ids(std::string(plain.begin(), plain.end()));
        // "r1,r2" gives the two rows r1 and r2; empty plaintext gives none.
        for (std::string id; std::getline(ids, id, ',');) {
            Add(id, MakeRow<PlainRow>(id, 0));
        }
        std::promise<void> done;
        // The work is already done, so the future is ready when returned. A failed decryption
        // leaves by a direct throw instead of through the future.
        done.set_value();
        return done.get_future();
    }
    void InstallEmpty() override {}
    void Initialize() override {
        // Starts from 0 so that the sum over the rows shows how many were initialised before their
        // table: with two rows, 2 means both came first.
        rowsInitializedBefore = 0;
        for (const RowPtr& row : Elements()) {
            rowsInitializedBefore += std::dynamic_pointer_cast<PlainRow>(row)->initialized;
        }
        if (onInitialize) {
            onInitialize();
        }
    }
    // Stays -1 until Initialize runs, which tells "not called" apart from "called before any row".
    int rowsInitializedBefore = -1;

    static const TypeInfo& StaticType() {
        static const TypeInfo type{.name = "InitializingTable",
                                   .fullName = "KVB::Test::InitializingTable",
                                   .interfaces = {&ITableBinaryLoader::StaticType()},
                                   .baseTypeArguments = {&TypeOf<std::string>(), &PlainRow::StaticType()},
                                   .factory = [] { return std::make_shared<InitializingTable>(); }};
        return type;
    }
};

// Gives each test fresh blobs and the same two modules. It does not close the database, so what an
// earlier test published is still there until Open replaces it.
class LocalDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        blobs.Put("KVB_Binary/AlphaUpgrade", UpgradeBlob<Alpha>({"a1", "a2", "a3"}));
        blobs.Put("KVB_Binary/BetaUpgrade", UpgradeBlob<Beta>({"b1"}));
        // The resolver points into `blobs`, a member of this fixture, so TearDown must replace it
        // before the fixture is destroyed.
        LocalDb::SetDefaultBinaryResolver(blobs.Resolver());
        LocalDb::SetCustomTableResolver(nullptr);
        LoadedModules::Set({&AlphaBetaModule()});
    }
    void TearDown() override {
        LocalDb::SetDefaultBinaryResolver(LocalDbUtil::NoResources());
        LocalDb::SetEditorQuery(nullptr);
    }
    void Open() { LocalDb::Initialize(Password); }

    MemoryBlobs blobs;
};

TEST_F(LocalDbTest, EveryAccessFailsBeforeTheFirstOpening) {
    // The published state cannot be undone from here, so this test has something to check just
    // when it runs before any successful opening in the process.
    if (LocalDb::IsInitialized()) {
        GTEST_SKIP() << "another test of this process opened the database";
    }
    for (const auto& call : std::vector<std::function<void()>>{
             [] { LocalDb::GetInstance(); }, [] { LocalDb::GetTables(); }, [] { LocalDb::GetData<AlphaRow>("a1"); },
             [] { LocalDb::GetEnumerable<AlphaRow>(); }, [] { LocalDb::Clear<AlphaRow>(); }}) {
        const KvbException failure = FailureOf(call);
        EXPECT_EQ(failure.Kind(), ErrorKind::General);
        EXPECT_EQ(std::string(failure.what()), NotInitialized);
    }
    // A rejected password must not count as an opening, as the last check confirms.
    const KvbException failure = FailureOf([] { LocalDb::Initialize(""); });
    EXPECT_EQ(failure.Kind(), ErrorKind::InvalidArgument);
    EXPECT_EQ(std::string(failure.what()), "[LocalDb] password는 빈 값이거나 null일 수 없습니다.");
    EXPECT_EQ(failure.ParamName(), "password");
    EXPECT_FALSE(LocalDb::IsInitialized());
}

TEST_F(LocalDbTest, OpensEveryTableOfTheModulesInDiscoveryOrder) {
    Open();
    ASSERT_TRUE(LocalDb::IsInitialized());
    // The module lists Alpha before Beta, and both the fetches and the table list keep that order.
    // The row types in the same module cause no fetch.
    EXPECT_EQ(blobs.Fetched(), (std::vector<std::string>{"KVB_Binary/AlphaUpgrade", "KVB_Binary/BetaUpgrade"}));
    const auto tables = LocalDb::GetTables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<AlphaTable>(tables[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BetaTable>(tables[1]), nullptr);
    EXPECT_EQ(IdsOf(LocalDb::GetEnumerable<AlphaRow>()), (std::vector<std::string>{"a1", "a2", "a3"}));
    // UpgradeBlob gives the rows costs of 10, 20 and 30. The id "a2" exists in Alpha alone, so the
    // same lookup by the Beta row type finds nothing.
    EXPECT_EQ(LocalDb::GetData<AlphaRow>("a2")->nextLevelCost, 20);
    EXPECT_EQ(LocalDb::GetData<BetaRow>("a2"), nullptr);
    EXPECT_EQ(LocalDb::GetData(BetaRow::StaticType(), "b1")->id(), "b1");
    EXPECT_EQ(LocalDb::GetDataByIndex<AlphaRow>(2)->id(), "a3");
    EXPECT_EQ(LocalDb::GetDataByIndex<AlphaRow>(-1), nullptr);
    EXPECT_EQ(LocalDb::GetDataByIndex<AlphaRow>(3), nullptr);
    // Looking up by a concrete row class is accepted here, whereas SelectImplemented refuses one
    // once it is walked.
    EXPECT_EQ(LocalDb::FirstDataImplemented<AlphaRow>("a1"), LocalDb::GetData<AlphaRow>("a1"));
}

TEST_F(LocalDbTest, FindTableByRowNameMatchesTheExactSimpleName) {
    Open();
    std::shared_ptr<ITable> table;
    EXPECT_TRUE(LocalDb::FindTableByRowName("BetaUpgradeRow", table));
    EXPECT_EQ(table, LocalDb::GetTables()[1]);
    // Different case, a namespace prefix and a partial name must all miss. A miss also clears the
    // output, which still holds the Beta table on the first pass.
    for (const char* name : {"betaupgraderow", "KVB::BetaUpgradeRow", "Beta"}) {
        EXPECT_FALSE(LocalDb::FindTableByRowName(name, table)) << name;
        EXPECT_EQ(table, nullptr);
    }
}

TEST_F(LocalDbTest, AFailedReopeningLeavesThePublishedDatabase) {
    Open();
    const auto first = LocalDb::GetInstance();
    const auto keptRow = LocalDb::GetData<AlphaRow>("a1");

    blobs.ClearFetched();
    // The new Alpha blob has one row instead of three, so the row count later tells which database
    // is being read.
    blobs.Put("KVB_Binary/AlphaUpgrade", UpgradeBlob<Alpha>({"a1"}));
    blobs.Put("KVB_Binary/BetaUpgrade", UpgradeBlob<Beta>({"b1"}));
    LocalDb::SetDefaultBinaryResolver(blobs.Resolver());
    const KvbException wrong = FailureOf([] { LocalDb::Initialize("kvb-test-pass-02"); });
    EXPECT_EQ(InnerMessage(wrong), EncryptUtil::WrongKeyMessage);
    // Alpha fails to decrypt, and Beta is then not fetched.
    EXPECT_EQ(blobs.Fetched(), std::vector<std::string>{"KVB_Binary/AlphaUpgrade"});

    // Alpha now loads and Beta gets no bytes. The published database must still show three Alpha
    // rows, so a half-loaded set is not exposed.
    blobs.Put("KVB_Binary/BetaUpgrade", {});
    const KvbException missing = FailureOf([this] { Open(); });
    EXPECT_EQ(missing.Kind(), ErrorKind::Aggregate);
    EXPECT_EQ(LocalDb::GetInstance(), first);
    EXPECT_EQ(LocalDb::GetEnumerable<AlphaRow>().ToVector().size(), 3u);

    blobs.Put("KVB_Binary/BetaUpgrade", UpgradeBlob<Beta>({"b1"}));
    Open();
    // Success publishes a new instance with new row objects. The row taken earlier stays usable
    // because the test shares its ownership.
    EXPECT_NE(LocalDb::GetInstance(), first);
    EXPECT_EQ(LocalDb::GetEnumerable<AlphaRow>().ToVector().size(), 1u);
    EXPECT_EQ(keptRow->id(), "a1");
    EXPECT_EQ(keptRow->nextLevelCost, 10);
    EXPECT_NE(LocalDb::GetData<AlphaRow>("a1"), keptRow);
}

TEST_F(LocalDbTest, FetchFailuresAreRaisedAsTheyCome) {
    // Throwing from the resolver call itself lets the exception out unchanged, with its own kind.
    LocalDb::SetDefaultBinaryResolver([](const std::string&) -> std::future<Bytes> {
        throw KvbException(ErrorKind::General, "refused at once");
    });
    const KvbException atOnce = FailureOf([this] { Open(); });
    EXPECT_EQ(atOnce.Kind(), ErrorKind::General);
    EXPECT_STREQ(atOnce.what(), "refused at once");

    // Here the call succeeds and the failure sits in the future, so it arrives wrapped in an
    // aggregate.
    LocalDb::SetDefaultBinaryResolver([](const std::string&) {
        std::promise<Bytes> promise;
        promise.set_exception(std::make_exception_ptr(KvbException(ErrorKind::General, "refused later")));
        return promise.get_future();
    });
    EXPECT_EQ(InnerMessage(FailureOf([this] { Open(); })), "refused later");
}

// A second description with the same row type as AlphaTable; its factory even makes an AlphaTable.
// Tables are keyed by row type, so the clash is reported, and it must come before any blob is
// fetched.
TEST_F(LocalDbTest, TwoTableClassesWithOneRowTypeFail) {
    static const TypeInfo twin{.name = "AlphaTwinTable",
                               .fullName = "KVB::Test::AlphaTwinTable",
                               .interfaces = {&ITableBinaryLoader::StaticType()},
                               .baseTypeArguments = {&TypeOf<std::string>(), &AlphaRow::StaticType()},
                               .factory = [] { return std::make_shared<AlphaTable>(); }};
    static const TypeModule twins("twins", {&twin});
    LoadedModules::Set({&AlphaBetaModule(), &twins});
    const KvbException failure = FailureOf([this] { Open(); });
    EXPECT_EQ(failure.Kind(), ErrorKind::InvalidArgument);
    EXPECT_STREQ(failure.what(), "An item with the same key has already been added. Key: KVB::AlphaUpgradeRow");
    EXPECT_TRUE(blobs.Fetched().empty());
}

TEST_F(LocalDbTest, AProgramWithoutTablesOpensAnEmptyDatabase) {
    LoadedModules::Set({});
    Open();
    EXPECT_TRUE(LocalDb::IsInitialized());
    EXPECT_TRUE(LocalDb::GetTables().empty());
    EXPECT_TRUE(LocalDb::GetEnumerable<AlphaRow>().ToVector().empty());
    // With no table for the row type, lookups give null, TryAdd and Remove give false, and Add and
    // Clear return without an error.
    EXPECT_EQ(LocalDb::GetData<AlphaRow>("a1"), nullptr);
    EXPECT_EQ(LocalDb::GetDataByIndex<AlphaRow>(0), nullptr);
    EXPECT_FALSE(LocalDb::TryAdd(MakeRow<PlainRow>("p", 1)));
    EXPECT_FALSE(LocalDb::Remove<AlphaRow>("a1"));
    LocalDb::Add(MakeRow<PlainRow>("p", 1));
    LocalDb::Clear<AlphaRow>();
    std::shared_ptr<ITable> table;
    EXPECT_FALSE(LocalDb::FindTableByRowName("AlphaUpgradeRow", table));
}

TEST_F(LocalDbTest, RowMutationsGoToTheTableOfTheRowType) {
    Open();
    auto extra = std::make_shared<AlphaRow>();
    extra->SetId("a9");
    LocalDb::Add(extra);
    // The three loaded rows hold positions 0 to 2, so the added one is at 3.
    EXPECT_EQ(LocalDb::GetDataByIndex<AlphaRow>(3), extra);
    // TryAdd answers false for a present key where Add throws.
    EXPECT_FALSE(LocalDb::TryAdd(extra));
    EXPECT_EQ(FailureOf([&] { LocalDb::Add(extra); }).Kind(), ErrorKind::InvalidArgument);
    EXPECT_TRUE(LocalDb::Remove<AlphaRow>("a1"));
    EXPECT_EQ(IdsOf(LocalDb::GetEnumerable<AlphaRow>()), (std::vector<std::string>{"a2", "a3", "a9"}));
    LocalDb::Clear<AlphaRow>();
    EXPECT_EQ(LocalDb::GetTable(AlphaRow::StaticType())->Count(), 0);
    // Clearing the Alpha rows must leave the Beta table as it was.
    EXPECT_EQ(LocalDb::GetTable(BetaRow::StaticType())->Count(), 1);
}

TEST_F(LocalDbTest, AddedTablesJoinTheMapAndSelectImplementedWalksInterfaceRows) {
    Open();
    auto special = std::make_shared<Table<std::string, SpecialRow>>();
    special->Add(std::string("s1"), MakeRow<SpecialRow>("s1", 1));
    special->Add(std::string("dup"), MakeRow<SpecialRow>("dup", 2));
    auto other = std::make_shared<Table<std::string, OtherSpecialRow>>();
    other->Add(std::string("dup"), MakeRow<OtherSpecialRow>("dup", 3));
    LocalDb::AddTable(SpecialRow::StaticType(), special);
    LocalDb::AddTable(OtherSpecialRow::StaticType(), other);
    // A row type that already has a table is refused, so the total stays at 2 loaded + 2 added =
    // 4.
    EXPECT_EQ(FailureOf([&] { LocalDb::AddTable(SpecialRow::StaticType(), other); }).Kind(), ErrorKind::InvalidArgument);
    EXPECT_EQ(LocalDb::GetTables().size(), 4u);

    std::vector<std::string> ids;
    for (const auto& row : LocalDb::SelectImplemented<ISpecialRow>()) {
        ids.push_back(*row->id());
    }
    // Rows come in the order the tables were added and then in row order. The id "dup" occurs in
    // both tables, and the single lookup returns the one from the first, with number 2.
    EXPECT_EQ(ids, (std::vector<std::string>{"s1", "dup", "dup"}));
    EXPECT_EQ(std::dynamic_pointer_cast<SpecialRow>(LocalDb::FirstDataImplemented<ISpecialRow>("dup"))->number, 2);
    EXPECT_EQ(LocalDb::FirstDataImplemented<ISpecialRow>("none"), nullptr);

    // Creating the sequence does not fail; the interface check happens when the walk begins.
    const auto notAnInterface = LocalDb::SelectImplemented<SpecialRow>();
    const KvbException failure = FailureOf([&] { notAnInterface.begin(); });
    EXPECT_EQ(failure.Kind(), ErrorKind::InvalidArgument);
    EXPECT_STREQ(failure.what(), "T는 인터페이스 타입이어야만 합니다.");

    // SetTable replaces the entry in place, so the position stays 2. The new table holds rows of
    // another class, which shows up as a cast failure when they are read as SpecialRow.
    LocalDb::SetTable(SpecialRow::StaticType(), other);
    EXPECT_EQ(LocalDb::GetTables()[2], other);
    EXPECT_EQ(FailureOf([] { LocalDb::GetEnumerable<SpecialRow>().ToVector(); }).Kind(), ErrorKind::InvalidCast);
}

TEST_F(LocalDbTest, RowsThenTablesInitialiseAfterPublishing) {
    static const TypeModule initializing("initializing", {&InitializingTable::StaticType()});
    LoadedModules::Set({&initializing});
    const std::string text = "r1,r2";
    blobs.Put("KVB_Binary/Initializing", Encrypted(Bytes(text.begin(), text.end())));
    std::shared_ptr<LocalDb> seen;
    // Records what GetInstance returns while the table is initialising. It must be the new
    // database, so initialisation code can already use it.
    InitializingTable::onInitialize = [&seen] { seen = LocalDb::GetInstance(); };
    Open();
    const auto table = std::dynamic_pointer_cast<InitializingTable>(LocalDb::GetTables()[0]);
    EXPECT_EQ(table->rowsInitializedBefore, 2);
    EXPECT_EQ(seen, LocalDb::GetInstance());

    InitializingTable::onInitialize = [] { throw KvbException(ErrorKind::General, "init failed"); };
    const auto before = LocalDb::GetInstance();
    // Because publishing comes before initialising, a throw at this stage reaches the caller
    // unwrapped but leaves the new database in place, unlike a failed load.
    const KvbException failure = FailureOf([this] { Open(); });
    InitializingTable::onInitialize = nullptr;
    EXPECT_STREQ(failure.what(), "init failed");
    EXPECT_NE(LocalDb::GetInstance(), before);
}

TEST_F(LocalDbTest, OnlyAnEditorOutsidePlayModeNotesTheOpening) {
    std::vector<std::string> lines;
    KvbLog::SetSink([&lines](KvbLog::Level, std::string_view line) { lines.emplace_back(line); });
    Open();
    // With no editor query set by this test yet, opening logs nothing; the line appears once the
    // query answers true.
    EXPECT_TRUE(lines.empty());
    LocalDb::SetEditorQuery([] { return true; });
    Open();
    KvbLog::SetSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "<color=#a0a0a0><b>[LocalDb]</b> 에디터 코드에 의해 LocalDb가 초기화 되었습니다.</color>"});
}

}  // namespace
}  // namespace KVB::Test
