/*
 * Checks the asynchronous opening of LocalDb: what its shared future reports, what gets logged,
 * and when a routine waiting on it goes on. Blobs come from memory, and a gate can hold the
 * fetches so that an opening stays pending while the test looks at it. LocalDb is shared by the
 * whole process, so a test runs only where it is still closed and is skipped otherwise. Error
 * lines may arrive from another thread and are therefore collected under a lock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"

namespace KVB::Test {
namespace {

// A wait of zero seconds polls the future without blocking; a pending one reports a timeout and
// counts as not done.
bool IsDone(const std::shared_future<void>& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// Error lines of the table store, which the opening writes from its own thread.
class ErrorLines {
public:
    ErrorLines() {
        KvbLog::SetSink([this](KvbLog::Level level, std::string_view line) {
            std::lock_guard lock(mutex);
            if (level == KvbLog::Level::Error) {
                lines.emplace_back(line);
            }
        });
    }
    // The sink captures this object, so it is taken out before the mutex and the lines it uses are
    // destroyed.
    ~ErrorLines() { KvbLog::SetSink(nullptr); }
    std::vector<std::string> Lines() {
        // The lock covers the copy that is returned, so the caller can read it while more lines
        // come in.
        std::lock_guard lock(mutex);
        return lines;
    }

private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

// A blob source that holds every fetch until it is opened, so an opening stays pending.
class GatedBlobs {
public:
    explicit GatedBlobs(MemoryBlobs& inner) : inner(inner), gate(opened.get_future().share()) {}
    LocalDbUtil::BinaryResolver Resolver() {
        // The lambda captures this object, which must therefore outlive the fetches made through
        // it. Once the gate is open the wait returns at once, so later fetches are not held.
        return [this](const std::string& path) {
            gate.wait();
            return inner.Resolver()(path);
        };
    }
    // Good for one call only: setting the value of a promise twice throws.
    void Open() { opened.set_value(); }

private:
    MemoryBlobs& inner;
    // Must stay declared before gate, because members are initialised in declaration order and
    // gate takes its future from this promise.
    std::promise<void> opened;
    std::shared_future<void> gate;
};

// What a scene would start the waiting routine on; the world's clock is simulated.
class Opener : public engine::Component {};

// A routine that awaits the opening's routine and notes when it goes on.
engine::Routine OpenThenGoOn(bool& wentOn) {
    // wentOn is a reference kept across the suspension, so the caller's variable has to outlive
    // the routine.
    co_await LocalDb::InitializeAndWait(std::string(Password));
    wentOn = true;
}

class AsyncOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (LocalDb::IsInitialized()) {
            GTEST_SKIP() << "needs a process whose database is still closed";
        }
        blobs.Put("KVB_Binary/AlphaUpgrade", UpgradeBlob<Alpha>({"a1", "a2"}));
        blobs.Put("KVB_Binary/BetaUpgrade", UpgradeBlob<Beta>({"b1"}));
        LocalDb::SetDefaultBinaryResolver(blobs.Resolver());
        LoadedModules::Set({&AlphaBetaModule()});
    }
    void TearDown() override { LocalDb::SetDefaultBinaryResolver(LocalDbUtil::NoResources()); }

    MemoryBlobs blobs;
    ErrorLines errors;
};

TEST_F(AsyncOpeningTest, FailedOpeningsAreLoggedTheirTaskSucceedsAndTheyEndThePendingState) {
    const auto emptyPassword = LocalDb::InitializeAsync("");
    ASSERT_TRUE(IsDone(emptyPassword));
    // get does not throw here: the failure shows only in the log and in IsInitialized.
    emptyPassword.get();
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{"[LocalDb] password는 빈 값이거나 null일 수 없습니다."});
    EXPECT_FALSE(LocalDb::IsInitialized());

    // Held at the gate, then a fetch that fails through its result ends the opening.
    GatedBlobs gated(blobs);
    // Beta also passes through the gated resolver first, so its fetch is held and recorded like
    // Alpha's. Its real bytes are then dropped in favour of a future that already holds an
    // exception.
    LocalDb::SetDefaultBinaryResolver([inner = gated.Resolver()](const std::string& path) {
        std::future<Bytes> bytes = inner(path);
        if (path != "KVB_Binary/BetaUpgrade") {
            return bytes;
        }
        std::promise<Bytes> failure;
        failure.set_exception(std::make_exception_ptr(KvbException(ErrorKind::General, "beta unreachable")));
        return failure.get_future();
    });
    engine::World world;
    Opener& opener = *world.CreateObject("Opener").AddComponent<Opener>();
    bool wentOn = false;
    const engine::RoutineHandle routine = opener.StartRoutine(OpenThenGoOn(wentOn));
    world.RunForRealSeconds(0.5);
    EXPECT_TRUE(routine.IsRunning()) << "the routine waits while the opening is pending";
    const auto waiting = LocalDb::WaitUntilInitialize();
    EXPECT_FALSE(IsDone(waiting));
    EXPECT_TRUE(IsDone(LocalDb::InitializeAsync(Password)));  // pending: starts nothing
    EXPECT_FALSE(opener.StartRoutine(LocalDb::InitializeAndWait(std::string(Password))).IsRunning())
        << "a second one finds its own call completed at once";
    gated.Open();
    // wait does not rethrow as get does, so the failure is left for the try block below.
    waiting.wait();
    // The opening ends on its own thread; the frames run until the routine has seen it.
    for (int frame = 0; frame < 100000 && !wentOn; ++frame) {
        world.Frame();
        std::this_thread::yield();
    }
    EXPECT_TRUE(wentOn) << "the awaiting routine goes on once the opening has ended";
    EXPECT_FALSE(routine.IsRunning());
    try {
        waiting.get();
        FAIL() << "the pending opening succeeded";
    } catch (const KvbException& e) {
        // The failure arrives wrapped: an aggregate is thrown, and the exception set on the fetch
        // is its first inner one.
        EXPECT_EQ(e.Kind(), ErrorKind::Aggregate);
        EXPECT_EQ(MessageOf(e.InnerExceptions().at(0)), "beta unreachable");
    }
    EXPECT_EQ(blobs.Fetched(), (std::vector<std::string>{"KVB_Binary/AlphaUpgrade", "KVB_Binary/BetaUpgrade"}));
    EXPECT_FALSE(LocalDb::IsInitialized());
    // One line comes from the empty password and one from the failed opening.
    EXPECT_EQ(errors.Lines().size(), 2u);

    // The ended opening left nothing pending: the next call really opens.
    LocalDb::SetDefaultBinaryResolver(blobs.Resolver());
    LocalDb::InitializeAsync(Password).get();
    EXPECT_TRUE(LocalDb::IsInitialized());
    EXPECT_EQ(LocalDb::GetEnumerable<BetaRow>().ToVector().size(), 1u);
}

TEST_F(AsyncOpeningTest, AFailedLoadIsLoggedAfterTheLoadsAndItsTablePublishedEmpty) {
    Bytes damaged = UpgradeBlob<Alpha>({"a1"});
    damaged[45] ^= 1;
    // The resolver was set in SetUp but reads the blobs when it fetches, so the replacement still
    // takes effect.
    blobs.Put("KVB_Binary/AlphaUpgrade", damaged);
    LocalDb::InitializeAsync(Password).get();
    ASSERT_TRUE(LocalDb::IsInitialized());
    const auto lines = errors.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(EncryptUtil::WrongKeyMessage), std::string::npos);
    EXPECT_EQ(LocalDb::GetTable(AlphaRow::StaticType())->Count(), 0);
    EXPECT_TRUE(LocalDb::GetEnumerable<AlphaRow>().ToVector().empty());
    EXPECT_EQ(LocalDb::GetData<AlphaRow>("a1"), nullptr);
    // Beta's blob is intact, and its table loads in spite of Alpha's failure.
    EXPECT_EQ(LocalDb::GetData<BetaRow>("b1")->nextLevelCost, 10);

    // Open now: nothing more happens.
    blobs.ClearFetched();
    const auto database = LocalDb::GetInstance();
    EXPECT_TRUE(IsDone(LocalDb::InitializeAsync(Password)));
    engine::World world;
    Opener& opener = *world.CreateObject("Opener").AddComponent<Opener>();
    EXPECT_FALSE(opener.StartRoutine(LocalDb::InitializeAndWait(std::string(Password))).IsRunning())
        << "an opening complete at the first step ends it without waiting";
    EXPECT_TRUE(blobs.Fetched().empty());
    EXPECT_EQ(LocalDb::GetInstance(), database);
}

}  // namespace
}  // namespace KVB::Test
