/*
 * Opens the table database and answers lookups on it. Both ways of opening take the same path:
 * check the password, create the loaders, map them by row type, derive the key, fetch and load
 * each blob, publish, then initialise rows and tables. The loader and the table in the map are the
 * same object, so loading a blob fills the table in the map. The synchronous way stops at the
 * first failure, while the asynchronous one replaces tables that failed to load with empty ones.
 * Lookups go through the published instance, which the static state holds under its mutex.
 */
#include "kvb/LocalDb.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "kvb/EncryptUtil.h"
#include "kvb/IInitializable.h"
#include "kvb/KvbLog.h"
#include "kvb/LoadedModules.h"

namespace KVB {
namespace {

// How often the waiting routine looks whether the asynchronous opening has completed.
constexpr float kInitializePollSeconds = 0.1f;
constexpr std::string_view PasswordMessage = "[LocalDb] password는 빈 값이거나 null일 수 없습니다.";
constexpr std::string_view NotInitializedMessage =
    "[LocalDb] 인스턴스를 가져오는데 실패했습니다.\n"
    "이는 LocalDb를 초기화 하지 않은채로 가져오려 했거나 비정상적으로 생성된 바이너리 파일을 읽으려 했을수도 있습니다. "
    "자세한 내용은 발생한 에러로그를 참고해주세요.";
constexpr std::string_view EditorSuccessNote =
    "<color=#a0a0a0><b>[LocalDb]</b> 에디터 코드에 의해 LocalDb가 초기화 되었습니다.</color>";

// The static state is shared with the asynchronous opening's own thread, hence the lock.
struct State {
    // Not recursive: code that holds it must not call another function that takes it, such as
    // GetInstance or EndOpening.
    std::mutex mutex;
    // Set by Publish and not cleared by a later failed opening, which leaves the earlier database
    // in use.
    bool isInitialized = false;
    std::optional<std::shared_future<void>> pendingOpening;
    std::shared_ptr<LocalDb> instance;
    LocalDbUtil::BinaryResolver resolver = LocalDbUtil::NoResources();
    std::shared_ptr<CustomTableResolver> customResolver;
    std::function<bool()> editorQuery;
};

State& Static() {
    // A function-local static is built on first use, so it is ready even for calls made while
    // other globals are still being constructed.
    static State state;
    return state;
}

std::shared_future<void> Completed() {
    std::promise<void> promise;
    promise.set_value();
    return promise.get_future().share();
}

void CheckPassword(std::string_view password) {
    if (password.empty()) {
        throw KvbException(ErrorKind::InvalidArgument, std::string(PasswordMessage), "password");
    }
}

// One step of loading the blob at `blobPath`; a failure names the blob, since the cipher's and
// the reader's own messages ("corrupt") do not say which of the tables failed.
template <class F>
auto Wrapped(const std::string& blobPath, F&& step) {
    try {
        // Returning the call directly lets one template serve steps that yield bytes and steps
        // that yield nothing.
        return step();
    } catch (...) {
        throw KvbException::Aggregate(std::current_exception(), blobPath);
    }
}

// Failures that the loads of an asynchronous opening report from their own threads.
class FailureList {
public:
    void Add(std::exception_ptr failure) {
        std::lock_guard lock(mutex);
        failures.push_back(std::move(failure));
    }
    std::vector<std::exception_ptr> Take() {
        std::lock_guard lock(mutex);
        // Moves the list out, so it is meant to be called once, after the loads have ended.
        return std::move(failures);
    }

private:
    std::mutex mutex;
    std::vector<std::exception_ptr> failures;
};

}  // namespace

LocalDb::Loaders LocalDb::CollectTableLoaders() {
    std::vector<std::pair<const TypeInfo*, std::shared_ptr<Object>>> found;
    for (const TypeModule* module : LoadedModules::Get()) {
        for (const TypeInfo* type : module->Types()) {
            // The size check is what makes reading argument 1 below valid. Module order and then
            // type order fix the order of the loaders, and so the order of loading and of the map.
            if (type->Implements(ITableBinaryLoader::StaticType()) && type->kind != TypeKind::Interface &&
                type->baseTypeArguments.size() >= 2) {
                found.emplace_back(type->baseTypeArguments[1], type->CreateInstance());
            }
        }
    }
    Loaders loaders;
    for (auto& [rowType, instance] : found) {
        // The cast shares ownership with the created object, so the loader stays alive after
        // `found` is gone.
        auto loader = std::dynamic_pointer_cast<ITableBinaryLoader>(instance);
        if (!loader) {
            throw KvbException(ErrorKind::InvalidCast, "a table class does not implement ITableBinaryLoader");
        }
        loaders.emplace_back(rowType, std::move(loader));
    }
    return loaders;
}

std::shared_ptr<LocalDb> LocalDb::CreateLocalDbFromTableLoaders(const Loaders& loaders) {
    auto db = std::make_shared<LocalDb>();
    for (const auto& [rowType, loader] : loaders) {
        // Two table classes with the same row type end the opening here, before any blob is
        // fetched. A loader that is not an ITable is stored as null, which is why InitTables and
        // FindTableByRowName check for null.
        if (!db->tableDic.TryAdd(rowType, std::dynamic_pointer_cast<ITable>(loader))) {
            throw KvbException(ErrorKind::InvalidArgument,
                               "An item with the same key has already been added. Key: " + rowType->fullName);
        }
    }
    return db;
}

// Does not look whether a database is already open: a second successful call loads everything
// again and replaces the instance.
void LocalDb::Initialize(std::string_view password) {
    try {
        InitializeSynchronizeInternal(password);
    } catch (...) {
        EndOpening();
        throw;
    }
    EndOpening();
    OnLocalDbInitializeSuccess();
}

void LocalDb::InitializeSynchronizeInternal(std::string_view password) {
    CheckPassword(password);
    const Loaders loaders = CollectTableLoaders();
    std::shared_ptr<LocalDb> db = CreateLocalDbFromTableLoaders(loaders);
    const SecretBytes projectKey = EncryptUtil::Derive(password);
    const LocalDbUtil::BinaryResolver resolver = GetDefaultBinaryResolver();
    for (const auto& entry : loaders) {
        const std::shared_ptr<ITableBinaryLoader>& loader = entry.second;
        // The resolver is called outside Wrapped, so what it throws directly keeps its own kind; a
        // failure delivered through the future is wrapped with the blob's path.
        std::future<Bytes> fetch = resolver(loader->AssetPath());
        const Bytes bytes = Wrapped(loader->AssetPath(), [&] { return fetch.get(); });
        Wrapped(loader->AssetPath(), [&] { loader->LoadBinaryAsync(bytes, projectKey.View()).get(); });
    }
    // Publishing waits until every blob has loaded, so a failure above leaves the old instance in
    // place. It comes before InitTables so that the Initialize methods can already use the static
    // lookups.
    Publish(db);
    InitTables(*db);
}

std::shared_future<void> LocalDb::InitializeAsync(std::string_view password) {
    // Two promises for two audiences: `opening` carries a failure to those in WaitUntilInitialize,
    // while `done` backs the returned task and is only ever given a plain completion.
    auto opening = std::make_shared<std::promise<void>>();
    auto done = std::make_shared<std::promise<void>>();
    {
        std::lock_guard lock(Static().mutex);
        // Test and mark happen under one lock, so two callers cannot both start an opening. A
        // caller that finds one pending gets a completed task at once; to wait for the running one
        // it needs WaitUntilInitialize.
        if (Static().isInitialized || Static().pendingOpening) {
            return Completed();
        }
        Static().pendingOpening = opening->get_future().share();
    }
    // Ends the opening: the pending mark goes first, so no later call mistakes it for running.
    auto finish = [opening, done](std::exception_ptr failure) {
        EndOpening();
        if (failure) {
            // Logged before the waiters wake, so whoever sees the failure also finds its line.
            KvbLog::Error(MessageOf(failure));
            opening->set_exception(failure);
        } else {
            OnLocalDbInitializeSuccess();
            opening->set_value();
        }
        // Fulfilled last, so once the returned task is ready the pending mark is gone and the
        // outcome is already set on `opening`.
        done->set_value();
    };
    const std::shared_future<void> result = done->get_future().share();

    std::shared_ptr<LocalDb> db;
    std::shared_ptr<Loaders> loaders;
    std::shared_ptr<const SecretBytes> projectKey;
    try {
        CheckPassword(password);
        loaders = std::make_shared<Loaders>(CollectTableLoaders());
        db = CreateLocalDbFromTableLoaders(*loaders);
        projectKey = std::make_shared<const SecretBytes>(EncryptUtil::Derive(password));
    } catch (...) {
        // Failures of the preparation, such as an empty password, go through the log and the
        // pending task instead of being thrown at the caller.
        finish(std::current_exception());
        return result;
    }

    const LocalDbUtil::BinaryResolver resolver = GetDefaultBinaryResolver();
    // The thread is detached and outlives this call, so it owns all it uses through copies and
    // shared pointers. The resolver is the one read here; replacing the default later does not
    // affect this opening.
    std::thread([db, loaders, projectKey, resolver, finish] {
        try {
            FailureList failures;
            // One char per loader, not vector<bool>: the loads write their own elements from
            // different threads, and packed bits would share memory and race.
            std::vector<char> failed(loaders->size(), 0);
            // Declared after what the loads touch, so leaving early still waits for every load.
            std::vector<std::future<void>> tasks;
            for (std::size_t i = 0; i < loaders->size(); ++i) {
                const std::shared_ptr<ITableBinaryLoader> loader = (*loaders)[i].second;
                Bytes bytes;
                try {
                    std::future<Bytes> fetch = resolver(loader->AssetPath());
                    bytes = Wrapped(loader->AssetPath(), [&] { return fetch.get(); });
                } catch (...) {
                    failures.Add(std::current_exception());
                    // Unlike a failed load, a failed fetch abandons the whole opening: leaving the
                    // block waits for the loads already started, then the outer handler finishes
                    // with the failure and nothing is published.
                    throw;
                }
                // The future from std::async waits in its destructor, which is what allows
                // capturing `failures` and `failed` by reference.
                tasks.push_back(std::async(std::launch::async, [&failures, &failed, i, loader, projectKey,
                                                                bytes = std::move(bytes)] {
                    try {
                        Wrapped(loader->AssetPath(), [&] { loader->LoadBinaryAsync(bytes, projectKey->View()).get(); });
                    } catch (...) {
                        // Caught inside the task, so one bad blob does not stop the others. With
                        // loaders 0, 1 and 2 and a corrupt blob 1, only failed[1] becomes 1 and
                        // only that table is emptied below.
                        failures.Add(std::current_exception());
                        failed[i] = 1;
                    }
                }));
            }
            // Every load must have ended before `failures` and `failed` are read and before tables
            // are emptied.
            for (auto& task : tasks) {
                task.wait();
            }
            for (const auto& failure : failures.Take()) {
                KvbLog::Error(MessageOf(failure));
            }
            for (std::size_t i = 0; i < loaders->size(); ++i) {
                if (failed[i]) {
                    (*loaders)[i].second->InstallEmpty();
                }
            }
            Publish(db);
            // A throw from here reaches the handler below after publishing: waiters see a failure,
            // yet IsInitialized answers true and the tables stay available.
            InitTables(*db);
        } catch (...) {
            finish(std::current_exception());
            return;
        }
        finish(nullptr);
    }).detach();
    return result;
}

engine::Routine LocalDb::InitializeAndWait(std::string password) {
    // The opening starts on the routine's first step, not when the routine is made.
    std::optional<std::shared_future<void>> opening;
    return engine::PollRealSeconds(kInitializePollSeconds, [password = std::move(password), opening]() mutable {
        if (!opening) {
            opening = InitializeAsync(password);
        }
        // True means finished here, the opposite sense of InitializeWait::MoveNext, which answers
        // true while the opening runs.
        return opening->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

std::shared_future<void> LocalDb::WaitUntilInitialize() {
    std::lock_guard lock(Static().mutex);
    return Static().pendingOpening ? *Static().pendingOpening : Completed();
}

void LocalDb::Publish(std::shared_ptr<LocalDb> db) {
    std::lock_guard lock(Static().mutex);
    // Instance and flag change under one lock, so no reader sees the flag without its database.
    // Holders of the previous instance keep it alive through their own pointers.
    Static().instance = std::move(db);
    Static().isInitialized = true;
}

void LocalDb::InitTables(const LocalDb& db) {
    for (const auto& table : db.Tables()) {
        if (!table) {
            continue;
        }
        // A table's rows are initialised before the table itself, so its Initialize can rely on
        // them; rows of tables later in the map are not initialised yet. A null row is skipped,
        // since dynamic_cast of null gives null.
        for (const RowPtr& row : table->Elements()) {
            if (auto* initializable = dynamic_cast<IInitializable*>(row.get())) {
                initializable->Initialize();
            }
        }
        if (auto* initializable = dynamic_cast<IInitializable*>(table.get())) {
            initializable->Initialize();
        }
    }
}

void LocalDb::OnLocalDbInitializeSuccess() {
    std::function<bool()> query;
    {
        std::lock_guard lock(Static().mutex);
        // Copied out so that the query runs without the lock and may itself call LocalDb's static
        // functions.
        query = Static().editorQuery;
    }
    if (query && query()) {
        KvbLog::Info(EditorSuccessNote);
    }
}

void LocalDb::EndOpening() {
    std::lock_guard lock(Static().mutex);
    // Drops only the shared mark; futures already handed out by WaitUntilInitialize still receive
    // the outcome.
    Static().pendingOpening.reset();
}

std::shared_ptr<LocalDb> LocalDb::GetInstance() {
    std::lock_guard lock(Static().mutex);
    if (!Static().isInitialized) {
        throw KvbException(ErrorKind::General, std::string(NotInitializedMessage));
    }
    return Static().instance;
}

bool LocalDb::IsInitialized() {
    std::lock_guard lock(Static().mutex);
    return Static().isInitialized;
}

LocalDbUtil::BinaryResolver LocalDb::GetDefaultBinaryResolver() {
    std::lock_guard lock(Static().mutex);
    return Static().resolver;
}

void LocalDb::SetDefaultBinaryResolver(LocalDbUtil::BinaryResolver resolver) {
    std::lock_guard lock(Static().mutex);
    Static().resolver = std::move(resolver);
}

std::shared_ptr<CustomTableResolver> LocalDb::GetCustomTableResolver() {
    std::lock_guard lock(Static().mutex);
    return Static().customResolver;
}

void LocalDb::SetCustomTableResolver(std::shared_ptr<CustomTableResolver> resolver) {
    std::lock_guard lock(Static().mutex);
    Static().customResolver = std::move(resolver);
}

void LocalDb::SetEditorQuery(std::function<bool()> isEditorOutsidePlayMode) {
    std::lock_guard lock(Static().mutex);
    Static().editorQuery = std::move(isEditorOutsidePlayMode);
}

std::shared_ptr<ITable> LocalDb::GetTableInternal(const TypeInfo& rowType) {
    std::shared_ptr<ITable> table;
    const auto custom = GetCustomTableResolver();
    // When the resolver answers true its table is final, even if null; the loaded one is asked
    // only after false.
    if (custom && custom->TryResolveCustomTable(rowType, table)) {
        return table;
    }
    return GetTableDirectlyFromOrigin(rowType);
}

std::shared_ptr<ITable> LocalDb::GetTable(const TypeInfo& rowType) {
    // Called only for its failure: without it, a custom resolver could answer before a database is
    // published.
    GetInstance();
    return GetTableInternal(rowType);
}

std::shared_ptr<ITable> LocalDb::GetTableDirectlyFromOrigin(const TypeInfo& rowType) {
    const std::shared_ptr<ITable>* found = GetInstance()->tableDic.Find(&rowType);
    // Null means the row type is not in the map; an unopened database throws in GetInstance
    // instead.
    return found ? *found : nullptr;
}

std::vector<std::shared_ptr<ITable>> LocalDb::GetTables() { return GetInstance()->Tables(); }

std::vector<std::shared_ptr<ITable>> LocalDb::Tables() const {
    std::vector<std::shared_ptr<ITable>> tables;
    for (const auto& entry : tableDic) {
        tables.push_back(entry.second);
    }
    return tables;
}

RowPtr LocalDb::GetData(const TypeInfo& type, const std::string& rowId) {
    const auto table = GetTable(type);
    return table ? table->Get(rowId) : nullptr;
}

bool LocalDb::FindTableByRowName(std::string_view rowName, std::shared_ptr<ITable>& table) {
    for (const auto& [rowType, entry] : GetInstance()->tableDic) {
        // Looks at the map's own tables, not the custom ones. The first match ends the search, so
        // a null table under that name gives false even if a later row type shares the name.
        if (rowType->name == rowName) {
            table = entry;
            return table != nullptr;
        }
    }
    table = nullptr;
    return false;
}

void LocalDb::AddTable(const TypeInfo& rowType, std::shared_ptr<ITable> table) {
    if (!GetInstance()->tableDic.TryAdd(&rowType, std::move(table))) {
        throw KvbException(ErrorKind::InvalidArgument,
                           "An item with the same key has already been added. Key: " + rowType.fullName);
    }
}

void LocalDb::SetTable(const TypeInfo& rowType, std::shared_ptr<ITable> table) {
    GetInstance()->tableDic.Set(&rowType, std::move(table));
}

std::vector<std::shared_ptr<ITable>> LocalDb::TablesImplementing(const TypeInfo& iface) {
    std::vector<std::shared_ptr<ITable>> tables;
    for (const auto& [rowType, entry] : GetInstance()->tableDic) {
        if (rowType->Implements(iface)) {
            // The map supplies the row types but the table may come from the custom resolver, so a
            // custom table replaces the loaded one here. A type known only to the resolver is not
            // found.
            if (auto table = GetTableInternal(*rowType)) {
                tables.push_back(std::move(table));
            }
        }
    }
    return tables;
}

// A row without an id gives an empty any, which differs from an any holding an empty string.
std::any LocalDb::IdKey(const IRow& row) { return row.id() ? std::any(*row.id()) : std::any(); }

}  // namespace KVB
